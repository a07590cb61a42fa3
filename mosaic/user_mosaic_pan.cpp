/*
 * Turns clicks and slider moves in the mask pane into calls on the channel's player. CreateElement
 * finds the controls, SetChannel loads the channel's settings into them, and OnEvent passes later
 * events to their handlers. The player has to be set before the channel, because SetChannel reads
 * from it at once and shows defaults without one. m_mosaicState and m_blockSize hold the last
 * known settings, and both go along whenever regions are written.
 */
#include "mosaic/user_mosaic_pan.h"

#include "contracts/kz_video_playback.h"
#include "frame/element_helpers.h"
#include "platform/theme/theme_controls.h"
#include "platform/theme/theme_events.h"
#include "platform/theme/theme_manager.h"

namespace {

constexpr char kAddButton[] = "AddMosaic";
constexpr char kHideButton[] = "DesAddMosaic";
constexpr char kClearButton[] = "ClearMosaic";
constexpr char kSizeSlider[] = "SetingMosaic";
constexpr char kSizeText[] = "SetingMosaicText";
constexpr char kRectangleDialogClass[] = "CKzDlgMosaicConfig";
constexpr char kSliderEventType[] = "CThemeEventSlider";
// How far up the pop-up that hosts the pane may sit: pop-ups wrap their content in a frame or two.
constexpr int kPopupSearchDepth = 4;

}  // namespace

int CUserMosaicPan::CreateElement(IThemeElement* parent) {
    const int result = CThemeControlUserImp::CreateElement(parent);
    m_hideButton = FindChild<IThemeControlButton>(this, kHideButton);
    m_sizeSlider = FindChild<IThemeControlSlider>(this, kSizeSlider);
    m_sizeText = FindChild<IThemeEleTextBlock>(this, kSizeText);
    if (m_sizeSlider != nullptr) {
        // The range goes in before the value, so that the value is set against 1 to 20.
        m_sizeSlider->SetMinimum(kMinBlockSize);
        m_sizeSlider->SetMaximum(kMaxBlockSize);
        m_sizeSlider->SetSliderValue(m_blockSize);
    }
    return result;
}

void CUserMosaicPan::SetChannel(int channel) {
    m_channel = channel;
    // Defaults come first: if the read fails, the pane shows 10 and an unhidden mask, not the
    // settings of the channel before.
    m_blockSize = kDefaultBlockSize;
    m_mosaicState = kMosaicShown;
    ReadPlayerMask();
    RefreshControls();
}

int CUserMosaicPan::OnEvent(IThemeEvent* event) {
    const int handled = CThemeControlUserImp::OnEvent(event);
    if (event == nullptr) {
        return handled;
    }
    const CString name = event->GetName();
    // Slider events are picked by type, before names are compared. The result returned is the base
    // class's, whatever the pane did.
    if (event->IsType(kSliderEventType)) {
        OnSizeChanged(event);
    } else if (name == kAddButton) {
        OpenRectangleDialog();
    } else if (name == kHideButton) {
        ToggleHidden();
    } else if (name == kClearButton) {
        ClearMask();
    }
    return handled;
}

void CUserMosaicPan::ClosePopup() {
    IThemeElement* element = GetParentElement();
    // Checks up to four ancestors, nearest first; with no pop-up among them, nothing is closed.
    for (int i = 0; i < kPopupSearchDepth && element != nullptr; ++i) {
        if (auto* popup = dynamic_cast<IThemeControlPopup*>(element)) {
            popup->Close();
            return;
        }
        element = element->GetParentElement();
    }
}

void CUserMosaicPan::OpenRectangleDialog() {
    ClosePopup();
    // The reference the factory gives is dropped once the modal dialog has closed, which frees it.
    const TRefPtr<IThemeControl> window = TRefPtr<IThemeControl>::Adopt(
        CThemeManager::GetThemeManger()->InstanceThemeWindow(kRectangleDialogClass));
    // A null window or one of another type casts to null, and then no dialog opens.
    if (auto* dialog = dynamic_cast<IKzDlgMosaicConfig*>(window.Get())) {
        dialog->Show("", m_player, m_channel);
    }
    UpdateLayout();
}

void CUserMosaicPan::ToggleHidden() {
    ClosePopup();
    m_lastCheckState = IsButtonChecked(m_hideButton);
    // Only 1 hides the mask; a missing button, read as -1, counts as shown.
    m_mosaicState = m_lastCheckState == 1 ? kMosaicHidden : kMosaicShown;
    if (m_player != nullptr) {
        m_player->SetMosaicsMode(m_channel, m_mosaicState);
    }
    RefreshControls();
    UpdateLayout();
}

void CUserMosaicPan::ClearMask() {
    ClosePopup();
    if (m_player != nullptr) {
        // The empty list takes the place of the regions, while state and block size stay as last
        // known: a slider value of 10 is sent as 20.
        std::vector<RECT> none;
        m_player->SetMosaicsPara(m_channel, &none, m_mosaicState, kPlayerBlockScale * m_blockSize,
                                 kPlayerBlockScale * m_blockSize);
    }
    UpdateLayout();
}

// Applied when the operator lets go of the slider, not at every step of the drag. Regions that could
// not be read are not written back: that would erase the channel's mask.
void CUserMosaicPan::OnSizeChanged(IThemeEvent* event) {
    if (event->GetParam1() == CThemeEventSlider::kValueChanged) {
        return;
    }
    const int value = event->GetName() == kSizeSlider ? event->GetParam2() : 0;
    std::optional<std::vector<RECT>> regions = ReadPlayerMask();
    // Must follow the read, which overwrites m_blockSize. With 20 at the player and the slider
    // released at 15, the read sets 10, this line sets 15, and 30 is sent.
    m_blockSize = value;
    RefreshSizeText();
    // Regions are returned only when there is a player, so m_player needs no check of its own
    // here.
    if (regions.has_value()) {
        m_player->SetMosaicsPara(m_channel, &*regions, m_mosaicState, kPlayerBlockScale * m_blockSize,
                                 kPlayerBlockScale * m_blockSize);
    }
}

std::optional<std::vector<RECT>> CUserMosaicPan::ReadPlayerMask() {
    if (m_player == nullptr) {
        return std::nullopt;
    }
    std::vector<RECT> regions;
    // The outputs are locals, so a failed read leaves the members untouched.
    int state = m_mosaicState;
    int block = 0;
    if (m_player->GetMosaicsPara(m_channel, &regions, &state, &block, &block) == 0) {
        return std::nullopt;
    }
    m_mosaicState = state;
    if (block > 0) {
        // Whole-number division: a reported edge of 15 becomes 7.
        m_blockSize = block / kPlayerBlockScale;
    }
    return regions;
}

void CUserMosaicPan::RefreshControls() {
    if (m_hideButton != nullptr) {
        // A state that is neither hidden nor shown leaves the button as it is.
        if (m_mosaicState == kMosaicHidden) {
            m_hideButton->SetCheckState(1);
        } else if (m_mosaicState == kMosaicShown) {
            m_hideButton->SetCheckState(0);
        }
    }
    if (m_sizeSlider != nullptr) {
        m_sizeSlider->SetSliderValue(m_blockSize);
    }
    RefreshSizeText();
}

void CUserMosaicPan::RefreshSizeText() {
    CString text;
    // The text gives the slider's steps, not the player's block edge, which is twice as large.
    text.Format("%d", m_blockSize);
    SetElementText(m_sizeText, text.GetString());
}
