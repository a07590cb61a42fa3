#pragma once
#include <map>
#include <optional>
#include <string>

#include "frame/model/dvr_interface.h"
#include "frame/model/dvr_object.h"
#include "frame/model/dvr_property.h"

class IDVRStream;

// An object's properties by name.
class IDVRPropertyHost : public virtual IDVRInterface {
  public:
    virtual int GetPropertyCount() = 0;
    virtual IDVRProperty* GetFirstProperty() = 0;
    virtual IDVRProperty* GetNextProperty() = 0;
    // Replaces an entry of the same name; the replaced property is not touched.
    virtual int AddProperty(const char* name, IDVRProperty* property) = 0;
    virtual IDVRProperty* FindProperty(const char* name) = 0;
    virtual int SetPropertyValue(const char* name, const void* value) = 0;
    virtual void GetPropertyValue(const char* name, void* value) = 0;
    // otherName of other takes this property's value now and every later one. Only properties of the
    // same value type are bound.
    virtual void BindProperty(const char* name, IDVRPropertyHost* other, const char* otherName) = 0;
    virtual void AddPropertyObserver(const char* name, IDVRProperty* observer) = 0;
    virtual void DelPropertyObserver(const char* name, IDVRProperty* observer) = 0;
    virtual void SetPropertyNotify(bool notify) = 0;
    virtual bool GetPropertyNotify() = 0;
    // The property-changed hook; runs only while notification is on.
    virtual void OnPropertyChanged(IDVRProperty* property) = 0;
};

// The host of one object. It does not own the properties: they are members of their owner.
template <class Interface>
class IDVRPropertyHostImp : public Interface {
  public:
    IDVRPropertyHostImp() = default;
    IDVRPropertyHostImp(const IDVRPropertyHostImp&) = delete;
    IDVRPropertyHostImp& operator=(const IDVRPropertyHostImp&) = delete;

    int GetPropertyCount() override { return static_cast<int>(m_properties.size()); }

    // The order is the map's own and means nothing; the cursor survives properties added meanwhile.
    IDVRProperty* GetFirstProperty() override { return PropertyAt(m_properties.begin()); }
    IDVRProperty* GetNextProperty() override {
        return m_cursor ? PropertyAt(m_properties.upper_bound(*m_cursor)) : nullptr;
    }

    int AddProperty(const char* name, IDVRProperty* property) override {
        m_properties[name] = property;
        return 1;
    }

    IDVRProperty* FindProperty(const char* name) override {
        if (name == nullptr) {
            return nullptr;
        }
        const auto found = m_properties.find(name);
        return found != m_properties.end() ? found->second : nullptr;
    }

    int SetPropertyValue(const char* name, const void* value) override {
        IDVRProperty* property = FindProperty(name);
        return property != nullptr ? property->SetValue(value) : 0;
    }

    void GetPropertyValue(const char* name, void* value) override {
        if (IDVRProperty* property = FindProperty(name)) {
            property->GetValue(value);
        }
    }

    void BindProperty(const char* name, IDVRPropertyHost* other, const char* otherName) override {
        IDVRProperty* source = FindProperty(name);
        IDVRProperty* target = other != nullptr ? other->FindProperty(otherName) : nullptr;
        if (source != nullptr && target != nullptr) {
            source->AddObserver(target);
        }
    }

    void AddPropertyObserver(const char* name, IDVRProperty* observer) override {
        if (IDVRProperty* property = FindProperty(name)) {
            property->AddObserver(observer);
        }
    }

    void DelPropertyObserver(const char* name, IDVRProperty* observer) override {
        if (IDVRProperty* property = FindProperty(name)) {
            property->DelObserver(observer);
        }
    }

    void SetPropertyNotify(bool notify) override { m_notify = notify; }
    bool GetPropertyNotify() override { return m_notify; }
    void OnPropertyChanged(IDVRProperty*) override {}

  private:
    using PropertyMap = std::map<std::string, IDVRProperty*>;

    IDVRProperty* PropertyAt(typename PropertyMap::const_iterator position) {
        if (position == m_properties.end()) {
            m_cursor.reset();
            return nullptr;
        }
        m_cursor = position->first;
        return position->second;
    }

    std::optional<std::string> m_cursor;
    PropertyMap m_properties;
    bool m_notify = false;
};

// Reading and writing an object from and to the framework's data stream.
class IDVRData : public virtual IDVRInterface {
  public:
    virtual int ReadDVRData(IDVRStream* stream) = 0;
    virtual int WriteDVRData(IDVRStream* stream) = 0;
};

// The property host of a themed object. Its property owner is the host of the object that holds this
// one as a property value (a brush of a control, say).
class IDVRPropertyObject : public virtual IDVRObject,
                           public virtual IDVRData,
                           public IDVRPropertyHostImp<IDVRPropertyHost> {
  public:
    virtual IDVRPropertyObject* GetPropertyOwner() { return m_propertyOwner; }
    virtual void SetPropertyOwner(IDVRPropertyObject* owner) { m_propertyOwner = owner; }

  private:
    IDVRPropertyObject* m_propertyOwner = nullptr;
};

namespace dvr_detail {
inline void RegisterProperty(IDVRPropertyHost* host, const char* name, IDVRProperty* property) {
    host->AddProperty(name, property);
}
inline bool IsNotifying(IDVRPropertyHost* host) {
    return host->GetPropertyNotify();
}
inline void TellOwner(IDVRPropertyHost* host, IDVRProperty* property) {
    host->OnPropertyChanged(property);
}
inline void GivePropertyOwner(IDVRObject* object, IDVRPropertyHost* owner) {
    auto* asPropertyObject = dynamic_cast<IDVRPropertyObject*>(object);
    auto* ownerObject = dynamic_cast<IDVRPropertyObject*>(owner);
    if (asPropertyObject != nullptr && ownerObject != nullptr) {
        asPropertyObject->SetPropertyOwner(ownerObject);
    }
}
}  // namespace dvr_detail
