#pragma once
#include <memory>
#include <typeinfo>
#include <utility>

// The data pointer that a worker hands to the UI thread with its end event. An owned payload is freed
// with the event unless the receiver takes it, so an event that is dropped undelivered leaks nothing.
// A borrowed pointer (a plain value such as -1, or something the sender keeps) is never freed.
class ThreadEventData {
  public:
    ThreadEventData() = default;
    ThreadEventData(ThreadEventData&& other) noexcept { *this = std::move(other); }
    ThreadEventData& operator=(ThreadEventData&& other) noexcept {
        if (this != &other) {
            Reset();
            std::swap(m_pointer, other.m_pointer);
            std::swap(m_free, other.m_free);
            std::swap(m_type, other.m_type);
        }
        return *this;
    }
    ThreadEventData(const ThreadEventData&) = delete;
    ThreadEventData& operator=(const ThreadEventData&) = delete;
    ~ThreadEventData() { Reset(); }

    // The deleter is made where the payload was made, so it is freed by the library that allocated it.
    template <class T>
    static ThreadEventData Own(std::unique_ptr<T> payload) {
        ThreadEventData data;
        if (payload) {
            data.m_pointer = payload.release();
            data.m_free = &FreeAs<T>;
            data.m_type = &typeid(T);
        }
        return data;
    }

    static ThreadEventData Borrow(void* pointer) {
        ThreadEventData data;
        data.m_pointer = pointer;
        return data;
    }

    void* Get() const { return m_pointer; }
    bool IsOwned() const { return m_free != nullptr; }

    // Hands an owned payload of type T to the caller; null when there is none or it is of another type,
    // in which case the event keeps it and frees it.
    template <class T>
    std::unique_ptr<T> Take() {
        if (m_free == nullptr || *m_type != typeid(T)) {
            return nullptr;
        }
        std::unique_ptr<T> payload(static_cast<typename std::unique_ptr<T>::pointer>(m_pointer));
        m_pointer = nullptr;
        m_free = nullptr;
        m_type = nullptr;
        return payload;
    }

    // As Take, but a borrowed pointer passes to the caller too: for a payload that a sender outside the
    // module could only set with the event's plain SetData and that its receiver frees all the same.
    template <class T>
    std::unique_ptr<T> TakePassed() {
        if (m_free != nullptr) {
            return Take<T>();
        }
        std::unique_ptr<T> payload(static_cast<typename std::unique_ptr<T>::pointer>(m_pointer));
        m_pointer = nullptr;
        return payload;
    }

    void Reset() {
        if (m_free != nullptr) {
            m_free(m_pointer);
        }
        m_pointer = nullptr;
        m_free = nullptr;
        m_type = nullptr;
    }

  private:
    template <class T>
    static void FreeAs(void* pointer) {
        std::default_delete<T>()(static_cast<typename std::unique_ptr<T>::pointer>(pointer));
    }

    void* m_pointer = nullptr;
    void (*m_free)(void*) = nullptr;
    const std::type_info* m_type = nullptr;
};
