#pragma once
#include <optional>
#include <vector>

#include "contracts/kz_mosaic_ctrl.h"
#include "frame/theme_templates.h"
#include "platform/client/kz_video_wall.h"

class IThemeControlButton;
class IThemeControlSlider;
class IThemeEleTextBlock;

// The mask tool pane that the page shows in a pop-up for one channel: opens the rectangle dialog,
// hides or shows the mask, clears it, and sets the block size with a slider. The player always gets
// twice the slider's value as its block size. UI thread.
class CUserMosaicPan : public IUserMosaicPan,
                       public IVideoView_Observer,
                       public CThemeControlUserImp<CUserMosaicPan> {
  public:
    static constexpr int kDefaultBlockSize = 10;
    static constexpr int kMinBlockSize = 1;
    static constexpr int kMaxBlockSize = 20;
    // The player's block edge per step of the slider.
    static constexpr int kPlayerBlockScale = 2;

    int GetDesAddMosaic() override { return m_lastCheckState; }
    void SetVideoPlayback(IKzVideoPlayback* player) override { m_player = player; }
    void SetChannel(int channel) override;

    int CreateElement(IThemeElement* parent) override;
    int OnEvent(IThemeEvent* event) override;
    void Arrange(CRect rect) override { CThemeControlUserImp::Arrange(rect); }

  private:
    // The pop-up that hosts the pane, when there is one.
    void ClosePopup();
    void OpenRectangleDialog();
    void ToggleHidden();
    void ClearMask();
    void OnSizeChanged(IThemeEvent* event);
    // The player's regions of the channel, and with them its mask state and, when reported, its block
    // size; nothing when there is no player or the mask could not be read.
    std::optional<std::vector<RECT>> ReadPlayerMask();
    void RefreshControls();
    void RefreshSizeText();

    // The hide button's state at its last click: 1 checked, 0 not, -1 no button.
    int m_lastCheckState = 0;
    IThemeControlButton* m_hideButton = nullptr;
    IKzVideoPlayback* m_player = nullptr;
    IThemeControlSlider* m_sizeSlider = nullptr;
    IThemeEleTextBlock* m_sizeText = nullptr;
    int m_channel = 0;
    int m_mosaicState = 0;
    int m_blockSize = kDefaultBlockSize;
};
