/*
 * Lays a grid of channel windows over the client's view and renders each frame into them.
 * SetChannels pairs windows with channels by index, and ShowFrame and GetChannelWindow rely on
 * that pairing. Two timers drive the stage: the frame timer calls the owner's callback between
 * StartTicks and StopTicks, while the layout timer, set at creation, polls the view's size.
 * CreateStage comes first, since without a window SetChannels only stores its list and ShowFrame
 * and StartTicks do nothing.
 */
#include "host/video/video_stage.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int kGap = 2;  // pixels between channel windows
constexpr COLORREF kStageColour = RGB(10, 10, 12);
}  // namespace

LRESULT CChannelWindow::WindowProc(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_ERASEBKGND:
            return 1;  // the picture covers the whole window
        case WM_PAINT: {
            CPaintDC dc(this);
            m_picture.Draw(dc, 0, 0);
            return 0;
        }
        default:
            return CWnd::WindowProc(message, wparam, lparam);
    }
}

bool CVideoStage::CreateStage(HWND view, std::function<void()> onTick) {
    if (view == nullptr || !IsWindow(view)) {
        return false;
    }
    m_view = view;
    m_onTick = std::move(onTick);
    ::GetClientRect(view, &m_viewRect);
    if (!CreateEx(0, nullptr, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, m_viewRect.left,
                  m_viewRect.top, m_viewRect.Width(), m_viewRect.Height(), view, nullptr)) {
        return false;
    }
    SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);  // above the view's own
    SetTimer(kLayoutTimer, kLayoutIntervalMs);
    return true;
}

void CVideoStage::SetChannels(const std::vector<int>& channels) {
    // The count falls short when an earlier call could not make enough windows; the same list is
    // then tried again.
    if (channels == m_channels && ShownWindowCount() == channels.size()) {
        return;
    }
    m_channels = channels;
    if (GetSafeHwnd() == nullptr) {
        return;
    }
    // Windows outlive a day: a day change empties the stage and fills it again, and making a window
    // costs more than hiding it. The next frame draws each shown one afresh.
    while (m_windows.size() < channels.size()) {
        auto window = std::make_unique<CChannelWindow>();
        if (!window->CreateEx(0, nullptr, "", WS_CHILD | WS_CLIPSIBLINGS, 0, 0, 1, 1, *this, nullptr)) {
            break;
        }
        m_windows.push_back(std::move(window));
    }
    Layout();
    for (size_t i = 0; i < m_windows.size(); ++i) {
        CChannelWindow& window = *m_windows[i];
        const bool shown = i < ShownWindowCount();
        if (shown && (window.GetStyle() & WS_VISIBLE) == 0) {
            window.ForgetPicture();
        }
        window.ShowWindow(shown ? SW_SHOWNA : SW_HIDE);
    }
}

// The smaller size covers both hidden spare windows after a shorter list and missing ones after a
// failed creation, so an index below it is valid in both vectors.
size_t CVideoStage::ShownWindowCount() const {
    return std::min(m_windows.size(), m_channels.size());
}

CChannelWindow* CVideoStage::GetChannelWindow(int channel) {
    for (size_t i = 0; i < ShownWindowCount(); ++i) {
        if (m_channels[i] == channel) {
            return m_windows[i].get();
        }
    }
    return nullptr;
}

bool CVideoStage::FollowView() {
    CRect rect;
    ::GetClientRect(m_view, &rect);
    if (rect == m_viewRect) {
        return false;
    }
    m_viewRect = rect;
    MoveWindow(rect.left, rect.top, rect.Width(), rect.Height());
    Layout();
    return true;
}

void CVideoStage::Layout() {
    const int count = static_cast<int>(ShownWindowCount());
    if (count == 0) {
        return;
    }
    // A nearly square grid, filled row by row: 5 windows give ceil(2.24) = 3 columns and (5 + 2) /
    // 3 = 2 rows, with the last cell left empty.
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    const int rows = (count + columns - 1) / columns;
    const int cellWidth = m_viewRect.Width() / columns;
    const int cellHeight = m_viewRect.Height() / rows;
    for (int i = 0; i < count; ++i) {
        const int x = (i % columns) * cellWidth;
        const int y = (i / columns) * cellHeight;
        // The lower bound keeps a window at least one pixel in size when a cell is no larger than
        // the gap.
        m_windows[static_cast<size_t>(i)]->MoveWindow(x, y, std::max(cellWidth - kGap, 1),
                                                      std::max(cellHeight - kGap, 1));
    }
}

void CVideoStage::ShowFrame(const SStageFrame& frame) {
    if (GetSafeHwnd() == nullptr) {
        return;
    }
    FollowView();
    // Kept for redrawing after a resize while ticks are stopped, so whatever masks and hasVideo
    // refer to must stay alive until another frame replaces it.
    m_lastFrame = frame;
    static const SChannelMask kNoMask;
    for (size_t i = 0; i < ShownWindowCount(); ++i) {
        CChannelWindow& window = *m_windows[i];
        CRect rect;
        window.GetClientRect(&rect);
        const int channel = m_channels[i];
        SPictureContent content;
        content.channel = channel;
        content.time = frame.time;
        content.caption = frame.caption;
        content.hasVideo = frame.hasVideo && frame.hasVideo(channel);
        const SChannelMask* mask = &kNoMask;
        if (frame.masks != nullptr) {
            if (const auto found = frame.masks->find(channel); found != frame.masks->end()) {
                mask = &found->second;
            }
        }
        if (window.GetPicture().Render(rect.Width(), rect.Height(), content, *mask)) {
            window.Invalidate(FALSE);
        }
    }
}

void CVideoStage::StartTicks() {
    if (GetSafeHwnd() != nullptr && !m_ticking) {
        // SetTimer returns 0 on failure; the flag then stays false and a later call can try again.
        m_ticking = SetTimer(kFrameTimer, kFrameIntervalMs) != 0;
    }
}

void CVideoStage::StopTicks() {
    if (m_ticking) {
        KillTimer(kFrameTimer);
        m_ticking = false;
    }
}

LRESULT CVideoStage::WindowProc(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_TIMER:
            if (wparam == kFrameTimer && m_onTick) {
                m_onTick();
                return 0;
            }
            if (wparam == kLayoutTimer) {
                // While ticking, ShowFrame follows the view itself. A stopped stage gets no
                // frames, so a resize is noticed here and the last frame drawn again at the new
                // size.
                if (!m_ticking && FollowView()) {
                    ShowFrame(m_lastFrame);
                }
                return 0;
            }
            break;
        case WM_ERASEBKGND: {
            CDC dc;
            dc.Attach(reinterpret_cast<HDC>(wparam));
            CRect rect;
            GetClientRect(&rect);
            dc.FillSolidRect(&rect, kStageColour);
            // Without this the CDC destructor would delete a device context that came with the
            // message and is not the stage's own.
            dc.Detach();
            return 1;
        }
        default:
            break;
    }
    return CWnd::WindowProc(message, wparam, lparam);
}
