#include "host/video/channel_picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "contracts/kz_video_playback.h"
#include "platform/window/scoped_select.h"

namespace {

constexpr int kPercent = 100;
constexpr int kBandRows = 8;           // the background gradient is painted in this many rows a band
constexpr double kSweepSeconds = 4.0;  // the bright bar crosses the picture in this time
constexpr double kOrbitSeconds = 6.0;
constexpr double kChannelPhaseSeconds = 0.7;
constexpr COLORREF kNoVideoColour = RGB(24, 24, 28);
constexpr COLORREF kTextColour = RGB(255, 255, 255);
constexpr COLORREF kBandColour = RGB(16, 16, 16);
constexpr COLORREF kSweepColour = RGB(235, 235, 200);
constexpr COLORREF kDiscColour = RGB(250, 200, 40);

// One base colour a channel, repeated for channels beyond the table.
constexpr std::array<COLORREF, 8> kChannelColours{{
    RGB(40, 90, 160),
    RGB(40, 130, 80),
    RGB(150, 60, 60),
    RGB(120, 80, 150),
    RGB(150, 110, 40),
    RGB(40, 130, 140),
    RGB(110, 110, 110),
    RGB(160, 70, 120),
}};

COLORREF Darken(COLORREF colour, double factor) {
    return RGB(static_cast<int>(GetRValue(colour) * factor), static_cast<int>(GetGValue(colour) * factor),
               static_cast<int>(GetBValue(colour) * factor));
}

// Seconds since midnight with their fraction; the moving parts follow it, so equal times give equal
// pictures.
double SecondsOfDay(const COleDateTime& time) {
    const double days = time.m_dt;
    return (days - std::floor(days)) * 86400.0;
}

COLORREF FromPixel(uint32_t pixel) {
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

class ScopedFont {
  public:
    ScopedFont(CDC& dc, int height, int weight) {
        m_font.CreateFont(-height, 0, 0, 0, weight, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                          CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, DEFAULT_PITCH, "Tahoma");
        m_selected.emplace(dc, m_font);
    }

  private:
    CFont m_font;
    std::optional<ScopedSelect> m_selected;
};

}  // namespace

RECT MaskRegionToPixels(const RECT& percent, int width, int height) {
    const auto clampPercent = [](LONG value) { return std::clamp<LONG>(value, 0, kPercent); };
    const LONG left = clampPercent(std::min(percent.left, percent.right));
    const LONG right = clampPercent(std::max(percent.left, percent.right));
    const LONG top = clampPercent(std::min(percent.top, percent.bottom));
    const LONG bottom = clampPercent(std::max(percent.top, percent.bottom));
    return RECT{left * width / kPercent, top * height / kPercent, right * width / kPercent,
                bottom * height / kPercent};
}

bool CChannelPicture::MakeBitmap(int width, int height) {
    if (width <= 0 || height <= 0) {
        return false;
    }
    if (m_bits != nullptr && width == m_width && height == m_height) {
        return true;
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down: row 0 first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP section = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (section == nullptr) {
        return false;
    }
    m_bitmap.Attach(section);
    m_bits = static_cast<uint32_t*>(bits);
    m_width = width;
    m_height = height;
    return true;
}

bool CChannelPicture::Render(int width, int pictureHeight, const SPictureContent& content,
                             const SChannelMask& mask, int bandHeight, const CString& bandText) {
    if (!MakeBitmap(width, pictureHeight + std::max(bandHeight, 0))) {
        return false;
    }
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    {
        const ScopedSelect selected(dc, m_bitmap);
        PaintMovingPicture(dc, pictureHeight, content);
        if (bandHeight > 0) {
            PaintBand(dc, pictureHeight, bandText);
        }
        GdiFlush();  // the mask works on the bits GDI has just drawn
    }
    if (content.hasVideo) {
        ApplyMask(mask, pictureHeight);
    }
    return true;
}

void CChannelPicture::PaintMovingPicture(CDC& dc, int pictureHeight, const SPictureContent& content) const {
    const int width = m_width;
    const CString number = [&] {
        CString text;
        text.Format("CH%02d", content.channel + 1);
        return text;
    }();
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(kTextColour);
    const int margin = std::max(pictureHeight / 40, 2);
    // In the top-left corner, where the video wall leaves room for it beside its window tools.
    const auto paintNumber = [&] {
        const ScopedFont font(dc, std::max(pictureHeight / 9, 8), FW_BOLD);
        CRect corner(margin, margin, width - margin, pictureHeight - margin);
        dc.DrawText(number, &corner, DT_LEFT | DT_TOP | DT_SINGLELINE);
    };
    if (!content.hasVideo) {
        dc.FillSolidRect(0, 0, width, pictureHeight, kNoVideoColour);
        paintNumber();
        const ScopedFont font(dc, std::max(pictureHeight / 12, 8), FW_BOLD);
        CRect all(0, 0, width, pictureHeight);
        dc.DrawText("No video", &all, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        return;
    }
    const COLORREF base = kChannelColours[static_cast<size_t>(content.channel) % kChannelColours.size()];
    for (int top = 0; top < pictureHeight; top += kBandRows) {
        const double depth = 1.0 - 0.6 * top / std::max(pictureHeight, 1);
        dc.FillSolidRect(0, top, width, kBandRows, Darken(base, depth));
    }
    // Each channel runs a little behind the one before, so the grid does not move in lockstep.
    const double seconds = SecondsOfDay(content.time) + content.channel * kChannelPhaseSeconds;
    const double sweep = std::fmod(seconds, kSweepSeconds) / kSweepSeconds;
    const int barWidth = std::max(width / 24, 2);
    dc.FillSolidRect(static_cast<int>(sweep * (width + barWidth)) - barWidth, 0, barWidth, pictureHeight,
                     kSweepColour);
    const double angle = std::fmod(seconds, kOrbitSeconds) / kOrbitSeconds * 2.0 * 3.14159265358979;
    const int radius = std::max(pictureHeight / 10, 3);
    const int centreX = width / 2 + static_cast<int>(std::cos(angle) * width / 4);
    const int centreY = pictureHeight / 2 + static_cast<int>(std::sin(angle) * pictureHeight / 4);
    {
        const CBrush disc(kDiscColour);
        const CPen edge(PS_SOLID, 1, kDiscColour);
        const ScopedSelect brush(dc, disc);
        const ScopedSelect pen(dc, edge);
        dc.Ellipse(centreX - radius, centreY - radius, centreX + radius, centreY + radius);
    }
    paintNumber();
    const ScopedFont font(dc, std::max(pictureHeight / 16, 8), FW_NORMAL);
    CRect bottom(margin, margin, width - margin, pictureHeight - margin);
    dc.DrawText(content.time.Format("%Y-%m-%d %H:%M:%S"), &bottom, DT_RIGHT | DT_BOTTOM | DT_SINGLELINE);
    if (!content.caption.IsEmpty()) {
        // Top right, clear of the time, so that narrow windows of a large grid stay readable.
        dc.DrawText(content.caption, &bottom, DT_RIGHT | DT_TOP | DT_SINGLELINE | DT_END_ELLIPSIS);
    }
}

void CChannelPicture::PaintBand(CDC& dc, int top, const CString& text) const {
    dc.FillSolidRect(0, top, m_width, m_height - top, kBandColour);
    const ScopedFont font(dc, std::max((m_height - top) / 6, 8), FW_NORMAL);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(kTextColour);
    const int margin = 8;
    CRect area(margin, top + margin, m_width - margin, m_height - margin);
    dc.DrawText(text, &area, DT_LEFT | DT_TOP | DT_NOPREFIX);
}

void CChannelPicture::ApplyMask(const SChannelMask& mask, int pictureHeight) {
    if (mask.state != kMosaicShown) {
        return;
    }
    const int blockWidth = mask.blockWidth > 0 ? mask.blockWidth : kDefaultMosaicBlock;
    const int blockHeight = mask.blockHeight > 0 ? mask.blockHeight : kDefaultMosaicBlock;
    for (const RECT& region : mask.regions) {
        Pixelate(MaskRegionToPixels(region, m_width, pictureHeight), blockWidth, blockHeight);
    }
}

// Every block of the area takes the average colour of its pixels; blocks start at the area's corner,
// and those at the right and bottom edges are cut to the area.
void CChannelPicture::Pixelate(const RECT& area, int blockWidth, int blockHeight) {
    for (LONG top = area.top; top < area.bottom; top += blockHeight) {
        const LONG bottom = std::min<LONG>(top + blockHeight, area.bottom);
        for (LONG left = area.left; left < area.right; left += blockWidth) {
            const LONG right = std::min<LONG>(left + blockWidth, area.right);
            uint64_t red = 0;
            uint64_t green = 0;
            uint64_t blue = 0;
            for (LONG y = top; y < bottom; ++y) {
                for (LONG x = left; x < right; ++x) {
                    const uint32_t pixel = m_bits[y * m_width + x];
                    red += (pixel >> 16) & 0xFF;
                    green += (pixel >> 8) & 0xFF;
                    blue += pixel & 0xFF;
                }
            }
            const uint64_t count = static_cast<uint64_t>(bottom - top) * static_cast<uint64_t>(right - left);
            const uint32_t average =
                static_cast<uint32_t>(((red / count) << 16) | ((green / count) << 8) | (blue / count));
            for (LONG y = top; y < bottom; ++y) {
                std::fill(m_bits + y * m_width + left, m_bits + y * m_width + right, average);
            }
        }
    }
}

COLORREF CChannelPicture::GetPixel(int x, int y) const {
    if (m_bits == nullptr || x < 0 || y < 0 || x >= m_width || y >= m_height) {
        return 0;
    }
    return FromPixel(m_bits[y * m_width + x]);
}

void CChannelPicture::Draw(CDC& dc, int x, int y) const {
    if (m_bits == nullptr) {
        return;
    }
    CDC source;
    source.CreateCompatibleDC(&dc);
    const ScopedSelect selected(source, m_bitmap);
    dc.BitBlt(x, y, m_width, m_height, &source, 0, 0, SRCCOPY);
}

bool CChannelPicture::WriteBitmapFile(const char* path) const {
    if (m_bits == nullptr || path == nullptr || *path == '\0') {
        return false;
    }
    const DWORD rowBytes = (static_cast<DWORD>(m_width) * 3 + 3) & ~3u;
    const DWORD imageBytes = rowBytes * static_cast<DWORD>(m_height);
    BITMAPFILEHEADER fileHeader{};
    BITMAPINFOHEADER infoHeader{};
    fileHeader.bfType = 0x4D42;  // "BM"
    fileHeader.bfOffBits = sizeof(fileHeader) + sizeof(infoHeader);
    fileHeader.bfSize = fileHeader.bfOffBits + imageBytes;
    infoHeader.biSize = sizeof(infoHeader);
    infoHeader.biWidth = m_width;
    infoHeader.biHeight = m_height;  // bottom-up, as most readers expect
    infoHeader.biPlanes = 1;
    infoHeader.biBitCount = 24;
    infoHeader.biCompression = BI_RGB;
    infoHeader.biSizeImage = imageBytes;
    std::vector<BYTE> image(imageBytes, 0);
    for (int y = 0; y < m_height; ++y) {
        BYTE* row = image.data() + static_cast<size_t>(m_height - 1 - y) * rowBytes;
        for (int x = 0; x < m_width; ++x) {
            const uint32_t pixel = m_bits[y * m_width + x];
            row[x * 3] = static_cast<BYTE>(pixel & 0xFF);
            row[x * 3 + 1] = static_cast<BYTE>((pixel >> 8) & 0xFF);
            row[x * 3 + 2] = static_cast<BYTE>((pixel >> 16) & 0xFF);
        }
    }
    HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    DWORD written = 0;
    bool ok =
        WriteFile(file, &fileHeader, sizeof(fileHeader), &written, nullptr) && written == sizeof(fileHeader);
    ok = ok && WriteFile(file, &infoHeader, sizeof(infoHeader), &written, nullptr) &&
         written == sizeof(infoHeader);
    ok = ok && WriteFile(file, image.data(), imageBytes, &written, nullptr) && written == imageBytes;
    CloseHandle(file);
    if (!ok) {
        DeleteFileA(path);  // a half-written snapshot must not pass for one
    }
    return ok;
}
