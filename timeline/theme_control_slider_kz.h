#pragma once
#include <memory>
#include <vector>

#include "frame/model/theme_resources.h"
#include "frame/theme_templates.h"
#include "platform/theme/theme_controls.h"
#include "timeline/control_player.h"

// One of the three check boxes beside the rows of a value tab.
struct SSliderCheckBox {
    RECT rect{0, 0, 0, 0};
    int shown = 0;
    IThemeControlButton* button = nullptr;  // the markup's child, or null
};

// The window a control that is its own element window is made in: its parent element's.
CWnd* ParentElementWindow(IThemeElement& element);

// The time-line as a theme element ("PlaySlider" on the playback page): theme brushes for the cursor, the
// clip marks and the channel paging buttons, a loading element, the zoom mode, the value tab's check boxes
// and the channel scroll bar, all from markup; painting goes through an off-screen context with the
// element's children over it.
class CThemeControlSliderKZ : public CControlPlayer,
                              public CThemeControlContent<CThemeControlSliderKZ, IThemeElement> {
  public:
    CThemeControlSliderKZ();
    ~CThemeControlSliderKZ() override;

    LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override;

    void DrawThumb(CDC& dc, int left, int top, int right, int bottom) override;
    void ShowLoadingImage(CDC& dc, int left, int top, int right, int bottom) override;
    void LayoutTabArea(int height) override;
    void DrawChannelPageUp(CDC& dc, int left, int top, int right, int bottom) override;
    void DrawChannelPageDown(CDC& dc, int left, int top, int right, int bottom) override;
    void DrawChannelPageUpMove(CDC& dc, int left, int top, int right, int bottom) override;
    void DrawChannelPageDownMove(CDC& dc, int left, int top, int right, int bottom) override;
    void Draw(CDC& dc) override;
    int StepRowScroll() override;
    void ShowChannelScrollBar(int show) override;
    int SetFirstRow(int row) override;
    void ResetChannelScrollBar() override;
    void DrawClipMark(CDC& dc, int left, int top, int right, int bottom) override;
    void LayoutCheckBoxes(int count, int kind, int left, int top, int right, int bottom) override;
    void SetSliderMode(int mode) override { m_sliderMode.Store(mode); }
    void ShowClipTip(int left, int top, int right, int bottom, int show) override;

    virtual IThemeBrush* GetThumbKz() { return m_thumbKz.Get(); }
    virtual int SetThumbKz(IThemeBrush* brush) { return m_thumbKz.Store(brush); }
    virtual IThemeBrush* GetClipImg() { return m_clipImg.Get(); }
    virtual int SetClipImg(IThemeBrush* brush) { return m_clipImg.Store(brush); }
    virtual IThemeElement* GetLoadingImage() { return m_loadingImage.Get(); }
    virtual int SetLoadingImage(IThemeElement* element) { return m_loadingImage.Store(element); }
    virtual IThemeBrush* GetChannelPageUp() { return m_channelPageUp.Get(); }
    virtual int SetChannelPageUp(IThemeBrush* brush) { return m_channelPageUp.Store(brush); }
    virtual IThemeBrush* GetChannelPageDown() { return m_channelPageDown.Get(); }
    virtual int SetChannelPageDown(IThemeBrush* brush) { return m_channelPageDown.Store(brush); }
    virtual IThemeBrush* GetChannelPageUpMove() { return m_channelPageUpMove.Get(); }
    virtual int SetChannelPageUpMove(IThemeBrush* brush) { return m_channelPageUpMove.Store(brush); }
    virtual IThemeBrush* GetChannelPageDownMove() { return m_channelPageDownMove.Get(); }
    virtual int SetChannelPageDownMove(IThemeBrush* brush) { return m_channelPageDownMove.Store(brush); }
    virtual int GetSliderMode() { return m_sliderMode.Get(); }
    virtual int SetSliderModeValue(int mode) { return m_sliderMode.Store(mode); }
    virtual void SetChannelScrollRange(int first, int last);

    void SetVisibleRange(COleDateTime start, COleDateTime end) override;
    void BeginLoading() override;
    int EndLoading() override;

    int LoadConfig(IDVRStream* stream) override;
    int CreateElement(IThemeElement* parent) override;
    int DestroyElement() override;
    CSize Measure(CSize offered) override;
    void Arrange(CRect rect) override;
    void Render(CDC* dc) override;
    void PaintOverlay(CDC& dc) override;
    int OnEvent(IThemeEvent* event) override;

    int DesiredHeight() const { return m_desiredHeight; }

  private:
    static constexpr int kInitialHeight = 300;

    void PaintBrush(IThemeBrush* brush, CDC& dc, int left, int top, int right, int bottom);
    void SetScrollBarVisibility(VisibilityType visibility);
    void SetLoadingImageVisibility(VisibilityType visibility);
    void CreatePendingWindow();

    TProperty<&CThemeControlSliderKZ::SetThumbKz> m_thumbKz{this, "ThumbKz"};
    TProperty<&CThemeControlSliderKZ::SetClipImg> m_clipImg{this, "ClipImg"};
    TProperty<&CThemeControlSliderKZ::SetLoadingImage> m_loadingImage{this, "LoadingImage"};
    TProperty<&CThemeControlSliderKZ::SetChannelPageUp> m_channelPageUp{this, "ChannelPageUp"};
    TProperty<&CThemeControlSliderKZ::SetChannelPageDown> m_channelPageDown{this, "ChannelPageDown"};
    TProperty<&CThemeControlSliderKZ::SetChannelPageUpMove> m_channelPageUpMove{this, "ChannelPageUpMove"};
    TProperty<&CThemeControlSliderKZ::SetChannelPageDownMove> m_channelPageDownMove{this,
                                                                                    "ChannelPageDownMove"};
    TProperty<&CThemeControlSliderKZ::SetSliderModeValue> m_sliderMode{this, "SliderMode", 0};

    int m_desiredHeight = kInitialHeight;
    IThemeControlSlider* m_channelScrollBar = nullptr;  // the markup's child; not referenced
    std::vector<std::unique_ptr<SSliderCheckBox>> m_checkBoxes;
    int m_sliderCheckStates[3]{1, 1, 1};
    int m_tipShown = 0;
    bool m_placing = false;            // while Arrange moves the window
    bool m_paintingOwnWindow = false;  // while the window's own paint runs
    // From a left press that a child (a check box, the channel scroll bar) took to its release: the
    // child gets the mouse and the rows underneath do not.
    bool m_childPressed = false;
    bool m_windowPending = false;  // made, but its window waits for the parent's
};
