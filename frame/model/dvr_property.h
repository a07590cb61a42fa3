#pragma once
#include <type_traits>
#include <vector>

#include "frame/model/dvr_interface.h"
#include "frame/model/dvr_object.h"
#include "frame/model/registered_walk.h"
#include "frame/model/theme_markup.h"
#include "frame/model/theme_types.h"
#include "platform/window/cstring.h"
#include "platform/window/geometry.h"

class IDVRPropertyHost;

// One named, typed property of an owner. Values pass as pointers to the property's value type.
class IDVRProperty : public virtual IDVRInterface {
  public:
    virtual const char* GetName() = 0;
    // Calls the owner's setter and returns its result.
    virtual int SetValue(const void* value) = 0;
    // Object-valued properties take the object as their interface (null when it is none); the others
    // ignore it.
    virtual int SetObjectValue(IDVRObject* object) = 0;
    virtual void GetValue(void* value) = 0;
    virtual IDVRObject* GetObjectValue() = 0;
    // Reads the attribute (the property's own name when attribute is null) and sets it; an absent
    // attribute leaves the value and calls nothing.
    virtual int ReadAttribute(CThemeMarkupNode* node, const char* attribute, const void* defaultValue) = 0;
    virtual int WriteAttribute(CThemeMarkupNode* node, const char* attribute) = 0;
    virtual int IsAttributeEqual(CThemeMarkupNode* node, const char* attribute) = 0;
    virtual int IsEqual(const void* value) = 0;
    // The new observer, and every earlier one again, receives the current value at once.
    virtual void AddObserver(IDVRProperty* observer) = 0;
    // Null removes all observers; otherwise the first entry equal to observer.
    virtual void DelObserver(IDVRProperty* observer) = 0;
    virtual void NotifyObservers(const void* value) = 0;
    virtual int IsObjectProperty() = 0;

    // Whether other holds values of this property's type, so that one may observe the other.
    virtual bool HoldsValuesLike(IDVRProperty& other) = 0;
};

// How each value type is read from markup.
template <class T>
struct PropertyValueTraits;

template <>
struct PropertyValueTraits<int> {
    static constexpr EAttributeType kAttributeType = EAttributeType::Int;
};
template <>
struct PropertyValueTraits<bool> {
    static constexpr EAttributeType kAttributeType = EAttributeType::Bool;
};
template <>
struct PropertyValueTraits<double> {
    static constexpr EAttributeType kAttributeType = EAttributeType::Double;
};
template <>
struct PropertyValueTraits<CString> {
    static constexpr EAttributeType kAttributeType = EAttributeType::Text;
};
template <>
struct PropertyValueTraits<CRect> {
    static constexpr EAttributeType kAttributeType = EAttributeType::Rect;
};
template <>
struct PropertyValueTraits<WindowStateType> {
    static constexpr EAttributeType kAttributeType = EAttributeType::WindowState;
};
template <>
struct PropertyValueTraits<WindowStyleType> {
    static constexpr EAttributeType kAttributeType = EAttributeType::WindowStyle;
};
template <>
struct PropertyValueTraits<ResizeModeType> {
    static constexpr EAttributeType kAttributeType = EAttributeType::ResizeMode;
};
template <>
struct PropertyValueTraits<WindowStartupLocationType> {
    static constexpr EAttributeType kAttributeType = EAttributeType::WindowStartupLocation;
};
template <>
struct PropertyValueTraits<HorizontalAlignmentType> {
    static constexpr EAttributeType kAttributeType = EAttributeType::HorizontalAlignment;
};
template <>
struct PropertyValueTraits<VerticalAlignmentType> {
    static constexpr EAttributeType kAttributeType = EAttributeType::VerticalAlignment;
};
template <>
struct PropertyValueTraits<VisibilityType> {
    static constexpr EAttributeType kAttributeType = EAttributeType::Visibility;
};
// Object-valued properties: plain objects (IDVRObject) are code 100; theme texts and brushes declare
// their own code in ObjectAttributeType; styles, templates and elements are -1.
template <class I>
struct ObjectAttributeType {
    static constexpr EAttributeType kValue = EAttributeType::Element;
};
template <>
struct ObjectAttributeType<IDVRObject> {
    static constexpr EAttributeType kValue = EAttributeType::Object;
};
template <class I>
struct PropertyValueTraits<I*> {
    static constexpr EAttributeType kAttributeType = ObjectAttributeType<I>::kValue;
};

// The observer list and the typed half of every property.
template <class T>
class IDVRPropertyImp : public IDVRProperty {
  public:
    // Values pass as they are, so an observer of another value type is refused.
    void AddObserver(IDVRProperty* observer) override {
        if (observer == nullptr || !HoldsValuesLike(*observer)) {
            return;
        }
        m_observers.push_back(observer);
        T current{};
        GetValue(&current);
        NotifyObservers(&current);
    }

    void DelObserver(IDVRProperty* observer) override {
        if (observer == nullptr) {
            m_observers.clear();
            return;
        }
        for (auto it = m_observers.begin(); it != m_observers.end(); ++it) {
            if (*it == observer) {
                m_observers.erase(it);
                return;
            }
        }
    }

    // An observer that removes itself, or is removed, while it is told makes no other miss the value.
    void NotifyObservers(const void* value) override {
        ForEachRegistered(m_observers, [value](IDVRProperty* observer) {
            observer->SetValue(value);
            return true;
        });
    }

    int IsObjectProperty() override { return std::is_pointer_v<T> ? 1 : 0; }

    bool HoldsValuesLike(IDVRProperty& other) override {
        return dynamic_cast<IDVRPropertyImp<T>*>(&other) != nullptr;
    }

  private:
    std::vector<IDVRProperty*> m_observers;
};

namespace dvr_detail {
template <class Setter>
struct SetterTraits;

template <class O, class V>
struct SetterTraits<int (O::*)(V)> {
    using Owner = O;
    using Value = std::remove_cvref_t<V>;
};

void RegisterProperty(IDVRPropertyHost* host, const char* name, IDVRProperty* property);
bool IsNotifying(IDVRPropertyHost* host);
void TellOwner(IDVRPropertyHost* host, IDVRProperty* property);
void GivePropertyOwner(IDVRObject* object, IDVRPropertyHost* owner);
}  // namespace dvr_detail

// A named property together with the value it stands for. The owner declares it in one line, after
// its setter, and reaches its value through Get and Store:
//
//     virtual int SetWidth(int width) { return m_width.Store(width); }
//     TProperty<&IThemeElementFramework::SetWidth> m_width{this, "Width"};
//
// SetValue goes through the owner's setter, which a framework base may override. Object values hold
// one reference while they are set.
template <auto Setter>
class TProperty final : public IDVRPropertyImp<typename dvr_detail::SetterTraits<decltype(Setter)>::Value> {
    using Owner = typename dvr_detail::SetterTraits<decltype(Setter)>::Owner;

  public:
    using Value = typename dvr_detail::SetterTraits<decltype(Setter)>::Value;
    static constexpr bool kHoldsObject = std::is_pointer_v<Value>;

    // A value-typed property starts at initial, an object-valued one at null.
    TProperty(Owner* owner, const char* name, Value initial = Value{})
        : m_owner(owner), m_host(owner), m_name(name), m_value(kHoldsObject ? Value{} : initial) {
        dvr_detail::RegisterProperty(m_host, name, this);
    }
    TProperty(const TProperty&) = delete;
    TProperty& operator=(const TProperty&) = delete;
    ~TProperty() override {
        if constexpr (kHoldsObject) {
            ReleaseObject(m_value);
        }
    }

    const Value& Get() const { return m_value; }

    // The one setter pattern: store, tell the observers, then the owner's hook, unless notification is
    // off or this setter's hook is already running somewhere in the process.
    int Store(const Value& value) {
        if constexpr (kHoldsObject) {
            if (value != m_value) {
                AddObjectRef(value);
                ReleaseObject(m_value);
            }
        }
        m_value = value;
        this->NotifyObservers(&m_value);
        if (dvr_detail::IsNotifying(m_host) && !s_hookRunning) {
            s_hookRunning = true;
            dvr_detail::TellOwner(m_host, this);
            s_hookRunning = false;
        }
        return 1;
    }

    // Only assigns the pointer: no reference, no notification.
    void StoreRaw(Value value) { m_value = value; }

    const char* GetName() override { return m_name; }

    int SetValue(const void* value) override { return (m_owner->*Setter)(*static_cast<const Value*>(value)); }

    int SetObjectValue(IDVRObject* object) override {
        if constexpr (kHoldsObject) {
            return (m_owner->*Setter)(dynamic_cast<Value>(object));
        } else {
            (void)object;
            return 0;
        }
    }

    void GetValue(void* value) override { *static_cast<Value*>(value) = m_value; }

    IDVRObject* GetObjectValue() override {
        if constexpr (kHoldsObject) {
            return dynamic_cast<IDVRObject*>(m_value);
        } else {
            return nullptr;
        }
    }

    int ReadAttribute(CThemeMarkupNode* node, const char* attribute, const void* defaultValue) override {
        if constexpr (kHoldsObject) {
            IDVRObject* read = nullptr;
            if (!ReadRaw(node, attribute, &read, nullptr)) {
                return 0;
            }
            if (attribute == nullptr) {
                dvr_detail::GivePropertyOwner(read, m_host);
            }
            (m_owner->*Setter)(dynamic_cast<Value>(read));
            if (read != nullptr) {
                read->Release();
            }
        } else {
            Value read = defaultValue != nullptr ? *static_cast<const Value*>(defaultValue) : Value{};
            if (!ReadRaw(node, attribute, &read, defaultValue)) {
                return 0;
            }
            (m_owner->*Setter)(read);
        }
        return 1;
    }

    int WriteAttribute(CThemeMarkupNode*, const char*) override { return 0; }

    int IsAttributeEqual(CThemeMarkupNode* node, const char* attribute) override {
        if constexpr (kHoldsObject) {
            IDVRObject* read = nullptr;
            if (!ReadRaw(node, attribute, &read, nullptr)) {
                return 0;
            }
            const Value asValue = dynamic_cast<Value>(read);
            const int equal = IsEqual(&asValue);
            if (read != nullptr) {
                read->Release();
            }
            return equal;
        } else {
            Value read{};
            return ReadRaw(node, attribute, &read, &read) ? IsEqual(&read) : 0;
        }
    }

    int IsEqual(const void* value) override { return m_value == *static_cast<const Value*>(value) ? 1 : 0; }

  private:
    int ReadRaw(CThemeMarkupNode* node, const char* attribute, void* target, const void* defaultValue) {
        return ThemeReadAttri(node, attribute != nullptr ? attribute : m_name, target,
                              static_cast<int>(PropertyValueTraits<Value>::kAttributeType), defaultValue);
    }

    static void AddObjectRef(Value object) {
        if (auto* asObject = dynamic_cast<IDVRObject*>(object)) {
            asObject->AddRef();
        }
    }

    static void ReleaseObject(Value object) {
        if (auto* asObject = dynamic_cast<IDVRObject*>(object)) {
            asObject->Release();
        }
    }

    Owner* m_owner;
    IDVRPropertyHost* m_host;
    const char* m_name;
    Value m_value{};

    // One per setter operation, shared by every owner of the class in the process.
    static inline bool s_hookRunning = false;
};
