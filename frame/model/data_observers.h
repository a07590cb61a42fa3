#pragma once
// Observers and subjects of the shared data library that every module compiles from this header. Their
// members are defined after the classes, inline but not in the class: only so does the compiler export
// them from the module.

#include <cstdint>
#include <vector>

#include "frame/model/kz_data_types.h"
#include "frame/model/registered_walk.h"
#include "platform/window/cstring.h"
#include "platform/window/export.h"

// Told before and after a change of the shared data. Before: 0 vetoes the change.
class KZ_SHARED_API CKzDataInfoObserver {
  public:
    virtual int DataChange(EKzDataType type, EKzDataCmdType command, CString text);
    virtual int DataChangeBefore(EKzDataType type, EKzDataCmdType command, CString text);

  protected:
    // Observers are never deleted through this class, so the destructor is protected and not virtual.
    ~CKzDataInfoObserver() = default;
};

// Observers in order of registration, not owned. Each one must be removed before it is destroyed.
class KZ_SHARED_API CKzDataInfoSubject {
  public:
    int AddObject(CKzDataInfoObserver* observer);
    // Removes every entry of the observer.
    int DelObject(CKzDataInfoObserver* observer);

    // The first observer that answers 0 ends the round and vetoes the change. An observer that removes
    // itself, or is removed, while it is told makes no other miss the round.
    int DataChangeBefore(EKzDataType type, EKzDataCmdType command, CString text);
    int DataChange(EKzDataType type, EKzDataCmdType command, CString text);

  protected:
    std::vector<CKzDataInfoObserver*> m_observers;
};

// Receiver of the messages of the data library's message window.
class KZ_SHARED_API CFMessageObserver {
  public:
    virtual ~CFMessageObserver();
};

class KZ_SHARED_API CFMessageSubject {
  public:
    int AddObject(CFMessageObserver* observer);
    int DelObject(CFMessageObserver* observer);

    // What the library's message window walks when it delivers a message.
    const std::vector<CFMessageObserver*>& GetObjects() const;

  protected:
    std::vector<CFMessageObserver*> m_observers;
};

// Messages about the recorders on the network. Every default answers 1 and does nothing else.
class KZ_SHARED_API IKzNetDeviceObserver : public CFMessageObserver {
  public:
    virtual int OnNetDeviceChange(CString device);
    virtual int OnNetDeviceLogin(CString device);
    virtual int OnNetDeviceLogout(CString device);
    virtual int OnNetDeviceInfo(CString text);
    virtual int OnNetDeviceNotify(int32_t code, int32_t value);
    virtual int OnNetDeviceRefresh();
    virtual int OnNetDeviceClose();
};

// Root of the plain listener interfaces of the client's components.
class KZ_SHARED_API IFObserver {
  public:
    virtual ~IFObserver();
};

// Told by the client's device tree. Every default does nothing.
class KZ_SHARED_API IKzDataTree_Observer : public IFObserver {
  public:
    virtual void OnTreeLoaded();
    virtual void OnSelectItem(CString nodeName, int nodeType);
    virtual void OnCheckItem(CString nodeName, int nodeType, int checked);
    // The first two values are the menu's own (item index and flags).
    virtual void OnMenuCommand(int item, int flags, int nodeType, CString nodeName, CString command);
};

inline int CKzDataInfoObserver::DataChange(EKzDataType /*type*/, EKzDataCmdType /*command*/,
                                           CString /*text*/) {
    return 0;
}

inline int CKzDataInfoObserver::DataChangeBefore(EKzDataType /*type*/, EKzDataCmdType /*command*/,
                                                 CString /*text*/) {
    return 1;
}

inline int CKzDataInfoSubject::AddObject(CKzDataInfoObserver* observer) {
    m_observers.push_back(observer);
    return 1;
}

inline int CKzDataInfoSubject::DelObject(CKzDataInfoObserver* observer) {
    std::erase(m_observers, observer);
    return 0;
}

inline int CKzDataInfoSubject::DataChangeBefore(EKzDataType type, EKzDataCmdType command, CString text) {
    return ForEachRegistered(m_observers,
                             [&](CKzDataInfoObserver* observer) {
                                 return observer->DataChangeBefore(type, command, text) != 0;
                             })
               ? 1
               : 0;
}

inline int CKzDataInfoSubject::DataChange(EKzDataType type, EKzDataCmdType command, CString text) {
    ForEachRegistered(m_observers, [&](CKzDataInfoObserver* observer) {
        observer->DataChange(type, command, text);
        return true;
    });
    return 1;
}

inline CFMessageObserver::~CFMessageObserver() = default;

inline int CFMessageSubject::AddObject(CFMessageObserver* observer) {
    if (observer == nullptr) {
        return 0;
    }
    m_observers.push_back(observer);
    return 1;
}

inline int CFMessageSubject::DelObject(CFMessageObserver* observer) {
    std::erase(m_observers, observer);
    return 0;
}

inline const std::vector<CFMessageObserver*>& CFMessageSubject::GetObjects() const {
    return m_observers;
}

inline int IKzNetDeviceObserver::OnNetDeviceChange(CString /*device*/) {
    return 1;
}
inline int IKzNetDeviceObserver::OnNetDeviceLogin(CString /*device*/) {
    return 1;
}
inline int IKzNetDeviceObserver::OnNetDeviceLogout(CString /*device*/) {
    return 1;
}
inline int IKzNetDeviceObserver::OnNetDeviceInfo(CString /*text*/) {
    return 1;
}
inline int IKzNetDeviceObserver::OnNetDeviceNotify(int32_t /*code*/, int32_t /*value*/) {
    return 1;
}
inline int IKzNetDeviceObserver::OnNetDeviceRefresh() {
    return 1;
}
inline int IKzNetDeviceObserver::OnNetDeviceClose() {
    return 1;
}

inline IFObserver::~IFObserver() = default;

inline void IKzDataTree_Observer::OnTreeLoaded() {}
inline void IKzDataTree_Observer::OnSelectItem(CString /*nodeName*/, int /*nodeType*/) {}
inline void IKzDataTree_Observer::OnCheckItem(CString /*nodeName*/, int /*nodeType*/, int /*checked*/) {}
inline void IKzDataTree_Observer::OnMenuCommand(int /*item*/, int /*flags*/, int /*nodeType*/,
                                                CString /*nodeName*/, CString /*command*/) {}
