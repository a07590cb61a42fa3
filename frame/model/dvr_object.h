#pragma once
#include <type_traits>

class IDVRClassObject;

// The object part of everything made through a class object: its class, an id kept for the client,
// and a reference count. It is a root of its own, apart from IDVRInterface.
class IDVRObject {
  public:
    virtual IDVRClassObject* GetClassObject() = 0;
    virtual int GetId() = 0;
    virtual int SetId(int id) = 0;
    virtual void CopyFrom(IDVRObject* other) = 0;
    virtual IDVRObject* Clone() = 0;
    virtual void AddRef() = 0;
    // Deletes the object once no reference is left; the result of the last release means nothing.
    virtual int Release() = 0;
    virtual int GetRefCount() = 0;
    virtual ~IDVRObject() = default;
};

// What CDVRObject::CopyFrom does for a class.
enum class ECopyKind : int {
    Nothing = 0,  // themed objects: a clone is a fresh default object
    Assign = 1,   // plain objects: the class's own assignment, which copies settings and shares no resource
};

template <class T>
class IDVRClassObjectImp;

namespace dvr_detail {
// Lets CDVRObject reach IDVRObject virtually whether Base is IDVRObject itself or a framework base.
struct VirtualObjectRoot : virtual IDVRObject {};

template <class Base>
using ObjectBase = std::conditional_t<std::is_same_v<Base, IDVRObject>, VirtualObjectRoot, Base>;
}  // namespace dvr_detail

// Gives class T its object part on top of Base. The creator of an object holds its first reference.
template <class T, class Base, int flag>
class CDVRObject : public dvr_detail::ObjectBase<Base> {
  public:
    CDVRObject() = default;
    // An object's identity is its own: copying a T copies its settings, never its id or count.
    CDVRObject(const CDVRObject&) : dvr_detail::ObjectBase<Base>() {}
    CDVRObject& operator=(const CDVRObject&) { return *this; }

    IDVRClassObject* GetClassObject() override { return IDVRClassObjectImp<T>::Registered(); }
    int GetId() override { return m_id; }
    int SetId(int id) override { return m_id = id; }

    void CopyFrom(IDVRObject* other) override {
        if constexpr (static_cast<ECopyKind>(flag) == ECopyKind::Assign) {
            static_assert(std::is_copy_assignable_v<T>,
                          "a copyable class needs an assignment that copies its settings only");
            T* self = dynamic_cast<T*>(this);
            const T* source = dynamic_cast<const T*>(other);
            if (self != nullptr && source != nullptr && self != source) {
                *self = *source;
            }
        } else {
            (void)other;
        }
    }

    IDVRObject* Clone() override {
        T* copy = new T();
        copy->CopyFrom(this);
        return copy;
    }

    void AddRef() override { ++m_refCount; }

    int Release() override {
        --m_refCount;
        const int left = GetRefCount();
        if (left > 0) {
            return left;
        }
        delete this;
        return 0;
    }

    int GetRefCount() override { return m_refCount; }

  private:
    int m_id = -1;
    // Plain, not atomic: an object's references are taken and given up on one thread at a time.
    int m_refCount = 1;
};

// GetClassObject needs the class object template complete wherever an object class is defined.
#include "frame/model/class_object.h"
