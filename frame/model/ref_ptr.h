#pragma once
#include <utility>

#include "frame/model/dvr_object.h"

// Holds one reference of a reference-counted object, seen through any of its interfaces, and gives it
// up when it goes. Adopt takes over a reference the caller already owns (CreateInstance's); Share adds
// one of its own.
template <class T>
class TRefPtr {
  public:
    TRefPtr() = default;
    TRefPtr(const TRefPtr& other) : m_object(other.m_object) { AddRef(m_object); }
    TRefPtr(TRefPtr&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    TRefPtr& operator=(TRefPtr other) noexcept {
        std::swap(m_object, other.m_object);
        return *this;
    }
    ~TRefPtr() { Release(m_object); }

    static TRefPtr Adopt(T* object) {
        TRefPtr held;
        held.m_object = object;
        return held;
    }

    static TRefPtr Share(T* object) {
        AddRef(object);
        return Adopt(object);
    }

    T* Get() const { return m_object; }
    T* operator->() const { return m_object; }
    explicit operator bool() const { return m_object != nullptr; }

    // Hands the reference to the caller.
    T* Detach() { return std::exchange(m_object, nullptr); }
    void Reset() { Release(std::exchange(m_object, nullptr)); }

  private:
    static void AddRef(T* object) {
        if (auto* asObject = dynamic_cast<IDVRObject*>(object)) {
            asObject->AddRef();
        }
    }
    static void Release(T* object) {
        if (auto* asObject = dynamic_cast<IDVRObject*>(object)) {
            asObject->Release();
        }
    }

    T* m_object = nullptr;
};

// Creates an object of a found class and casts it to the interface wanted; a failed cast releases it.
template <class I>
TRefPtr<I> CastCreated(IDVRObject* created) {
    if (created == nullptr) {
        return {};
    }
    if (auto* wanted = dynamic_cast<I*>(created)) {
        return TRefPtr<I>::Adopt(wanted);
    }
    created->Release();
    return {};
}
