#pragma once
#include <cstring>
#include <mutex>
#include <new>

#include "frame/model/dvr_object.h"
#include "frame/model/dvr_string.h"
#include "frame/model/library.h"

// One per creatable class: makes new instances and the one shared instance of its class.
class IDVRClassObject {
  public:
    // A new object with one reference, which belongs to the caller; null when memory runs out.
    virtual IDVRObject* CreateInstance() = 0;
    // The process-wide shared instance, made on first use; no reference is added for the caller.
    virtual IDVRObject* GetInstance() = 0;
    virtual IVOVIZA* GetLIB() = 0;
    virtual const char* GetClassName() = 0;
    virtual const char* GetInterfaceName() = 0;

  protected:
    ~IDVRClassObject() = default;
};

// Registers itself with the module's library object when constructed. Each creatable class has exactly
// one, a static object of the registration file; interfaceName is "0" for a class that declares none.
template <class T>
class IDVRClassObjectImp final : public IDVRClassObject {
  public:
    IDVRClassObjectImp(const char* className, const char* interfaceName);
    IDVRClassObjectImp(const IDVRClassObjectImp&) = delete;
    IDVRClassObjectImp& operator=(const IDVRClassObjectImp&) = delete;

    IDVRObject* CreateInstance() override {
        try {
            return new T();
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
    }

    // Locked, since the export worker may create objects while the UI thread does.
    IDVRObject* GetInstance() override {
        const std::lock_guard lock(s_sharedInstanceMutex);
        if (s_sharedInstance == nullptr) {
            s_sharedInstance = CreateInstance();
        }
        return s_sharedInstance;
    }

    IVOVIZA* GetLIB() override { return m_library; }
    const char* GetClassName() override { return m_className; }
    const char* GetInterfaceName() override { return m_interfaceName; }

    // The class object of T in this module, or null before it was constructed.
    static IDVRClassObjectImp* Registered() { return s_registered; }

  private:
    IVOVIZA* m_library = nullptr;
    CDVRString m_className;
    CDVRString m_interfaceName;

    static inline IDVRClassObjectImp* s_registered = nullptr;
    // Kept for the life of the process, never released.
    static inline IDVRObject* s_sharedInstance = nullptr;
    static inline std::mutex s_sharedInstanceMutex;
};

template <class T>
IDVRClassObjectImp<T>::IDVRClassObjectImp(const char* className, const char* interfaceName)
    : m_className(className), m_interfaceName(interfaceName) {
    s_registered = this;
    m_library = GetLIBInstance();
    if (m_library != nullptr) {
        m_library->RegisterClassObject(this);
    }
}

template <class Interface>
IDVRClassObject* IVOVIZAImp<Interface>::FindClassObject(const char* name, int byInterface) {
    if (name == nullptr) {
        return nullptr;
    }
    for (IDVRClassObject* classObject : m_classObjects) {
        const char* candidate =
            byInterface != 0 ? classObject->GetInterfaceName() : classObject->GetClassName();
        if (std::strcmp(candidate, name) == 0) {
            return classObject;
        }
    }
    return nullptr;
}
