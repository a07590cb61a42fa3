#pragma once
#include "frame/theme_templates.h"
#include "platform/client/kz_video_wall.h"

class IThemeControlButton;
class IThemeControlSlider;
class IThemeEleTextBlock;

// What the capture settings pane hands out.
class IUserCapturesetPan {
  public:
    virtual ~IUserCapturesetPan() = default;
    // 1 every channel, 0 the selected one, -1 without its button.
    virtual int GetCaptureAllChannel() = 0;
    // 1 to 5 from the slider; 1 while frame capture is on, 0 after it was switched off.
    virtual int GetCaptureValue() = 0;
};

// The capture settings pane "UserCapturesetPan" in the bar's pop-up: frame capture on or off, every
// channel or one, and a value from 1 to 5. It keeps what the operator sets and writes nothing back.
// UI thread.
class CUserCapturesetPan : public IUserCapturesetPan,
                           public IVideoView_Observer,
                           public CThemeControlUserImp<CUserCapturesetPan> {
  public:
    static constexpr int kMinValue = 1;
    static constexpr int kMaxValue = 5;

    // The client's markup may name another file.
    CUserCapturesetPan() { SetConfigSource("Kz_UserCapturesetPan.xaml"); }

    int GetCaptureAllChannel() override { return m_allChannelState; }
    int GetCaptureValue() override { return m_captureValue; }

    int CreateElement(IThemeElement* parent) override;
    int OnEvent(IThemeEvent* event) override;

  private:
    void ClosePopup();
    void RefreshValueText();

    IThemeControlButton* m_allChannelButton = nullptr;
    IThemeControlButton* m_useCaptureButton = nullptr;
    IThemeControlSlider* m_slider = nullptr;
    IThemeEleTextBlock* m_valueText = nullptr;
    int32_t m_useCaptureState = 1;
    int32_t m_allChannelState = 0;
    int32_t m_captureValue = 0;
};
