#pragma once
#include <memory>

#include "platform/device/provider_base.h"
#include "platform/window/cstring.h"
#include "platform/window/export.h"
#include "platform/window/win32.h"

class KZ_SHARED_API CProviderOwnerBase {
  public:
    virtual ~CProviderOwnerBase();
};

// Defined out of the class, as every member below, so that the module exports it.
inline CProviderOwnerBase::~CProviderOwnerBase() = default;

// Message types that an owner keeps for itself instead of passing them to its provider.
inline constexpr int kProviderFirstText = 1;
inline constexpr int kProviderSecondText = 2;

// Holds the provider of a device class and forwards to it; without a provider every forwarded
// operation answers 0. The owner deletes its provider. A copy takes the texts but no provider, so
// two owners never delete the same one. No lock: one thread at a time.
template <class T>
class KZ_SHARED_API CProviderOwner : public CProviderOwnerBase {
  public:
    CProviderOwner() = default;
    CProviderOwner(const CProviderOwner& other);
    CProviderOwner& operator=(const CProviderOwner& other);
    ~CProviderOwner() override;

    virtual T* GetProvider();
    // The previous provider is not deleted: it goes back to whoever took it with GetProvider.
    virtual void SetProvider(T* provider);
    virtual CProviderBase* GetParentProvider();
    // The owner of the provider's parent when it is an owner of the same kind, else null.
    virtual CProviderOwner* GetParentOwner();
    virtual DWORD GetProviderSupport(int kind, int value);
    // The two text types are kept here, text being a character pointer; every other type is forwarded.
    virtual int SendProviderMessage(int type, int first, int second, INT_PTR text);
    virtual int GetProviderMessage(int type, int& first, int& second, int& third);
    virtual int SetMosaicsPara(DWORD channel, RECT* regions, DWORD count, LONG state, LONG blockWidth,
                               LONG blockHeight);
    virtual int GetMosaicsPara(DWORD channel, RECT* regions, DWORD& count, LONG& state, LONG& blockWidth,
                               LONG& blockHeight);
    virtual int SetMosaicsMode(DWORD channel, LONG mode);
    virtual int SetScalePara(DWORD channel, RECT* source, DWORD width, DWORD height, HWND window,
                             RECT* target);

    // The texts of the two kept message types.
    const CString& GetFirstText() const;
    const CString& GetSecondText() const;

  private:
    std::unique_ptr<T> m_provider;
    CString m_firstText;
    CString m_secondText;
};

template <class T>
CProviderOwner<T>::CProviderOwner(const CProviderOwner& other)
    : CProviderOwnerBase(other), m_firstText(other.m_firstText), m_secondText(other.m_secondText) {}

template <class T>
CProviderOwner<T>& CProviderOwner<T>::operator=(const CProviderOwner& other) {
    m_firstText = other.m_firstText;
    m_secondText = other.m_secondText;
    return *this;
}

template <class T>
CProviderOwner<T>::~CProviderOwner() = default;

template <class T>
T* CProviderOwner<T>::GetProvider() {
    return m_provider.get();
}

template <class T>
void CProviderOwner<T>::SetProvider(T* provider) {
    (void)m_provider.release();
    m_provider.reset(provider);
}

template <class T>
CProviderBase* CProviderOwner<T>::GetParentProvider() {
    return m_provider ? m_provider->GetParentProvider() : nullptr;
}

template <class T>
CProviderOwner<T>* CProviderOwner<T>::GetParentOwner() {
    CProviderBase* const parent = GetParentProvider();
    return parent != nullptr ? dynamic_cast<CProviderOwner*>(parent->GetProviderOwner()) : nullptr;
}

template <class T>
DWORD CProviderOwner<T>::GetProviderSupport(int kind, int value) {
    return m_provider ? m_provider->GetProviderSupport(kind, value) : 0;
}

template <class T>
int CProviderOwner<T>::SendProviderMessage(int type, int first, int second, INT_PTR text) {
    if (type == kProviderFirstText || type == kProviderSecondText) {
        const char* const chars = reinterpret_cast<const char*>(text);
        (type == kProviderFirstText ? m_firstText : m_secondText) = CString(chars != nullptr ? chars : "");
        return 0;
    }
    return m_provider ? m_provider->SendProviderMessage(type, first, second, text) : 0;
}

template <class T>
int CProviderOwner<T>::GetProviderMessage(int type, int& first, int& second, int& third) {
    return m_provider ? m_provider->GetProviderMessage(type, first, second, third) : 0;
}

template <class T>
int CProviderOwner<T>::SetMosaicsPara(DWORD channel, RECT* regions, DWORD count, LONG state, LONG blockWidth,
                                      LONG blockHeight) {
    return m_provider ? m_provider->SetMosaicsPara(channel, regions, count, state, blockWidth, blockHeight)
                      : 0;
}

template <class T>
int CProviderOwner<T>::GetMosaicsPara(DWORD channel, RECT* regions, DWORD& count, LONG& state,
                                      LONG& blockWidth, LONG& blockHeight) {
    return m_provider ? m_provider->GetMosaicsPara(channel, regions, count, state, blockWidth, blockHeight)
                      : 0;
}

template <class T>
int CProviderOwner<T>::SetMosaicsMode(DWORD channel, LONG mode) {
    return m_provider ? m_provider->SetMosaicsMode(channel, mode) : 0;
}

template <class T>
int CProviderOwner<T>::SetScalePara(DWORD channel, RECT* source, DWORD width, DWORD height, HWND window,
                                    RECT* target) {
    return m_provider ? m_provider->SetScalePara(channel, source, width, height, window, target) : 0;
}

template <class T>
const CString& CProviderOwner<T>::GetFirstText() const {
    return m_firstText;
}

template <class T>
const CString& CProviderOwner<T>::GetSecondText() const {
    return m_secondText;
}
