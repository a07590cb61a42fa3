#include "platform/theme/en_bitmap.h"

CEnBitmap::CEnBitmap(DWORD background) : m_background(background) {}

CEnBitmap::~CEnBitmap() {
    DeleteObject();
}

bool CEnBitmap::LoadImageFile(const char* path) {
    DeleteObject();
    if (path == nullptr) {
        return false;
    }
    m_bitmap = static_cast<HBITMAP>(
        LoadImageA(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    return m_bitmap != nullptr;
}

void CEnBitmap::DeleteObject() {
    if (m_bitmap != nullptr) {
        ::DeleteObject(m_bitmap);
        m_bitmap = nullptr;
    }
}

SIZE CEnBitmap::GetSize() const {
    BITMAP info{};
    if (m_bitmap == nullptr || GetObjectA(m_bitmap, sizeof(info), &info) == 0) {
        return SIZE{0, 0};
    }
    return SIZE{info.bmWidth, info.bmHeight};
}
