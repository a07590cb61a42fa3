#pragma once
#include <vector>

#include "frame/model/dvr_interface.h"
#include "frame/model/dvr_string.h"

class IDVRClassObject;

// A module's library object: its name and version for the client, and its class objects in the order
// they registered.
class IVOVIZA : public virtual IDVRInterface {
  public:
    virtual void Release() = 0;
    virtual const char* GetName() = 0;
    virtual const char* GetVersion() = 0;
    virtual const char* GetDescription() = 0;
    virtual int GetLibParam() = 0;
    virtual int GetLibNumber() = 0;
    virtual void SetName(const char* text) = 0;
    virtual void SetVersion(const char* text) = 0;
    virtual void SetDescription(const char* text) = 0;
    virtual void SetLibNumber(int number) = 0;
    virtual void SetLibParam(int param) = 0;
    virtual int GetClassObjectCount() = 0;
    virtual IDVRClassObject* GetFirstClassObject() = 0;
    virtual IDVRClassObject* GetNextClassObject() = 0;
    // Compares byte for byte, case-sensitive, against the class name or, with byInterface, the
    // interface name; the first match in registration order wins.
    virtual IDVRClassObject* FindClassObject(const char* name, int byInterface) = 0;
    // 0 when this very class object is registered already.
    virtual int RegisterClassObject(IDVRClassObject* classObject) = 0;
};

// The client's library manager: the library objects of every loaded module.
class IVOVIZAMgr {
  public:
    virtual int AddLIB(IVOVIZA* library) = 0;
    virtual IVOVIZA* GetFirstLIB() = 0;
    virtual IVOVIZA* GetNextLIB() = 0;

  protected:
    ~IVOVIZAMgr() = default;
};

// The entry of the manager library that hands out the manager.
using DVRGetLIBMgrEntry = IVOVIZAMgr* (*)();
inline constexpr const char kLibraryManagerFile[] = "VOVIZA.CORE";
inline constexpr const char kLibraryManagerEntry[] = "DVRGetLIBMgr";

// The library object of one module. It does not own its class objects: they are static objects.
template <class Interface>
class IVOVIZAImp : public Interface {
  public:
    IVOVIZAImp() = default;
    IVOVIZAImp(const IVOVIZAImp&) = delete;
    IVOVIZAImp& operator=(const IVOVIZAImp&) = delete;

    void Release() override { delete this; }
    const char* GetName() override { return m_name; }
    const char* GetVersion() override { return m_version; }
    const char* GetDescription() override { return m_description; }
    int GetLibParam() override { return m_libraryParam; }
    int GetLibNumber() override { return m_libraryNumber; }
    void SetName(const char* text) override { m_name.Assign(text); }
    void SetVersion(const char* text) override { m_version.Assign(text); }
    void SetDescription(const char* text) override { m_description.Assign(text); }
    void SetLibNumber(int number) override { m_libraryNumber = number; }
    void SetLibParam(int param) override { m_libraryParam = param; }
    int GetClassObjectCount() override { return static_cast<int>(m_classObjects.size()); }

    IDVRClassObject* GetFirstClassObject() override {
        m_cursor = 0;
        return ClassObjectAtCursor();
    }

    // The cursor keeps counting past the end; only GetFirstClassObject resets it.
    IDVRClassObject* GetNextClassObject() override {
        ++m_cursor;
        return ClassObjectAtCursor();
    }

    IDVRClassObject* FindClassObject(const char* name, int byInterface) override;

    int RegisterClassObject(IDVRClassObject* classObject) override {
        for (IDVRClassObject* known : m_classObjects) {
            if (known == classObject) {
                return 0;
            }
        }
        m_classObjects.push_back(classObject);
        return 1;
    }

  private:
    IDVRClassObject* ClassObjectAtCursor() const {
        return m_cursor < m_classObjects.size() ? m_classObjects[m_cursor] : nullptr;
    }

    CDVRString m_name;
    CDVRString m_version{"1.0"};
    CDVRString m_description;
    int m_libraryNumber = -1;
    // Kept for the client; the module never reads it.
    int m_libraryParam = 0;
    unsigned m_cursor = 0;
    std::vector<IDVRClassObject*> m_classObjects;
};

// Each module of the client compiles these once (frame/model/library.cpp) and so has its own library
// object; the manager links them.
IVOVIZA* GetLIBInstance();
// The client's library manager, or null for good when "VOVIZA.CORE" or its entry is missing.
IVOVIZAMgr* GetLIBMgr();
// Creation by class name: this module's classes first, then those of every library the manager knows.
IDVRClassObject* FindClassObject(const char* className);
