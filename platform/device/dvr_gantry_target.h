#pragma once
#include <map>
#include <mutex>

#include "platform/device/gantry_listen.h"
#include "platform/window/export.h"

// Forwards a device's messages to its listeners. A hub is itself a listener, so it can hang on another
// hub. Listeners are borrowed and held once each, called in ascending order of their addresses.
// The lock is held while listeners are called; a listener may call the same hub again from its own
// thread, but must not wait for another thread that uses it.
// Members are defined after the class, so that the module exports them.
class KZ_SHARED_API CDVRGantryTarget : public CGantryListen {
  public:
    CDVRGantryTarget() = default;
    // A copy hears the same listeners but has a lock of its own.
    CDVRGantryTarget(const CDVRGantryTarget& other);
    CDVRGantryTarget& operator=(const CDVRGantryTarget& other);

    void OnGantryMessage(CGantryMessage* message) override;
    virtual ~CDVRGantryTarget();

    virtual void NotifyMessage(CGantryMessage* message);
    // Entering a listener again changes nothing.
    virtual void AddListen(CGantryListen* listener);
    virtual void DelListen(CGantryListen* listener);
    virtual void ClearListen();

  private:
    using ListenerMap = std::map<CGantryListen*, CGantryListen*>;

    ListenerMap Listeners() const;

    ListenerMap m_listeners;
    mutable std::recursive_mutex m_lock;
};

inline CDVRGantryTarget::CDVRGantryTarget(const CDVRGantryTarget& other)
    : CGantryListen(other), m_listeners(other.Listeners()) {}

inline CDVRGantryTarget& CDVRGantryTarget::operator=(const CDVRGantryTarget& other) {
    if (this != &other) {
        ListenerMap listeners = other.Listeners();
        const std::lock_guard<std::recursive_mutex> held(m_lock);
        m_listeners.swap(listeners);
    }
    return *this;
}

inline void CDVRGantryTarget::OnGantryMessage(CGantryMessage* message) {
    NotifyMessage(message);
}

inline CDVRGantryTarget::~CDVRGantryTarget() {
    ClearListen();
}

inline void CDVRGantryTarget::NotifyMessage(CGantryMessage* message) {
    const std::lock_guard<std::recursive_mutex> held(m_lock);
    // Stepping by key lets a listener add or remove listeners, itself included, while it is called.
    for (auto entry = m_listeners.begin(); entry != m_listeners.end();) {
        CGantryListen* const key = entry->first;
        if (entry->second != nullptr) {
            entry->second->OnGantryMessage(message);
        }
        entry = m_listeners.upper_bound(key);
    }
}

inline void CDVRGantryTarget::AddListen(CGantryListen* listener) {
    const std::lock_guard<std::recursive_mutex> held(m_lock);
    m_listeners.emplace(listener, listener);
}

inline void CDVRGantryTarget::DelListen(CGantryListen* listener) {
    const std::lock_guard<std::recursive_mutex> held(m_lock);
    m_listeners.erase(listener);
}

inline void CDVRGantryTarget::ClearListen() {
    const std::lock_guard<std::recursive_mutex> held(m_lock);
    m_listeners.clear();
}

inline CDVRGantryTarget::ListenerMap CDVRGantryTarget::Listeners() const {
    const std::lock_guard<std::recursive_mutex> held(m_lock);
    return m_listeners;
}
