#include "platform/device/provider_base.h"

// A provider that was never given work answers every request with 0.
CProviderBase::~CProviderBase() = default;
CProviderBase* CProviderBase::GetParentProvider() {
    return nullptr;
}
CProviderOwnerBase* CProviderBase::GetProviderOwner() {
    return nullptr;
}
DWORD CProviderBase::GetProviderSupport(int, int) {
    return 0;
}
int CProviderBase::SendProviderMessage(int, int, int, INT_PTR) {
    return 0;
}
int CProviderBase::GetProviderMessage(int, int&, int&, int&) {
    return 0;
}
int CProviderBase::SetMosaicsPara(DWORD, RECT*, DWORD, LONG, LONG, LONG) {
    return 0;
}
int CProviderBase::GetMosaicsPara(DWORD, RECT*, DWORD&, LONG&, LONG&, LONG&) {
    return 0;
}
int CProviderBase::SetMosaicsMode(DWORD, LONG) {
    return 0;
}
int CProviderBase::SetScalePara(DWORD, RECT*, DWORD, DWORD, HWND, RECT*) {
    return 0;
}
