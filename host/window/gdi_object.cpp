#include "platform/window/gdi_object.h"

#include <atomic>
#include <utility>

#include "platform/window/dc.h"

namespace {

std::atomic<int> g_liveHandles{0};

}  // namespace

CGdiObject::CGdiObject(CGdiObject&& other) noexcept : m_hObject(std::exchange(other.m_hObject, nullptr)) {}

CGdiObject& CGdiObject::operator=(CGdiObject&& other) noexcept {
    if (this != &other) {
        DeleteObject();
        m_hObject = std::exchange(other.m_hObject, nullptr);
    }
    return *this;
}

CGdiObject::~CGdiObject() {
    DeleteObject();
}

int CGdiObject::LiveHandleCount() {
    return g_liveHandles.load();
}

BOOL CGdiObject::Attach(HGDIOBJ object) {
    DeleteObject();
    if (object == nullptr) {
        return FALSE;
    }
    m_hObject = object;
    ++g_liveHandles;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
    if (m_hObject != nullptr) {
        --g_liveHandles;
    }
    return std::exchange(m_hObject, nullptr);
}

BOOL CGdiObject::DeleteObject() {
    HGDIOBJ object = Detach();
    return object != nullptr && ::DeleteObject(object);
}

int CGdiObject::GetObject(int size, void* buffer) const {
    return m_hObject != nullptr ? ::GetObjectA(m_hObject, size, buffer) : 0;
}

CPen::CPen(int style, int width, COLORREF colour) {
    CreatePen(style, width, colour);
}

BOOL CPen::CreatePen(int style, int width, COLORREF colour) {
    return Attach(::CreatePen(style, width, colour));
}

CBrush::CBrush(COLORREF colour) {
    CreateSolidBrush(colour);
}

BOOL CBrush::CreateSolidBrush(COLORREF colour) {
    return Attach(::CreateSolidBrush(colour));
}

BOOL CBrush::CreateHatchBrush(int hatch, COLORREF colour) {
    return Attach(::CreateHatchBrush(hatch, colour));
}

BOOL CFont::CreateFontIndirect(const LOGFONTA* font) {
    return font != nullptr && Attach(::CreateFontIndirectA(font));
}

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                       BYTE underline, BYTE strike_out, BYTE char_set, BYTE out_precision,
                       BYTE clip_precision, BYTE quality, BYTE pitch_and_family, const char* face_name) {
    return Attach(::CreateFontA(height, width, escapement, orientation, weight, italic, underline, strike_out,
                                char_set, out_precision, clip_precision, quality, pitch_and_family,
                                face_name));
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height) {
    return dc != nullptr && Attach(::CreateCompatibleBitmap(dc->GetSafeHdc(), width, height));
}

BOOL CBitmap::CreateBitmap(int width, int height, UINT planes, UINT bits_per_pixel, const void* bits) {
    return Attach(::CreateBitmap(width, height, planes, bits_per_pixel, bits));
}

BOOL CBitmap::LoadImage(const char* path) {
    if (path == nullptr) {
        return FALSE;
    }
    return Attach(::LoadImageA(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
}

CSize CBitmap::GetSize() const {
    BITMAP bitmap{};
    if (GetBitmap(&bitmap) == 0) {
        return CSize();
    }
    return CSize(bitmap.bmWidth, bitmap.bmHeight);
}

BOOL CRgn::CreateRectRgn(int left, int top, int right, int bottom) {
    return Attach(::CreateRectRgn(left, top, right, bottom));
}

BOOL CRgn::CreateRectRgnIndirect(LPCRECT rect) {
    return rect != nullptr && Attach(::CreateRectRgnIndirect(rect));
}

BOOL CRgn::CreateEllipticRgn(int left, int top, int right, int bottom) {
    return Attach(::CreateEllipticRgn(left, top, right, bottom));
}

BOOL CRgn::CreatePolygonRgn(const POINT* points, int count, int fill_mode) {
    return points != nullptr && Attach(::CreatePolygonRgn(points, count, fill_mode));
}

int CRgn::CombineRgn(const CRgn* first, const CRgn* second, int mode) {
    if (m_hObject == nullptr || first == nullptr) {
        return ERROR;
    }
    return ::CombineRgn(*this, *first, second != nullptr ? static_cast<HRGN>(*second) : nullptr, mode);
}

BOOL CRgn::PtInRegion(int x, int y) const {
    return m_hObject != nullptr && ::PtInRegion(*this, x, y);
}
