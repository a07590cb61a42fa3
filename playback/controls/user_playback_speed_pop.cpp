#include "playback/controls/user_playback_speed_pop.h"

#include <array>

#include "frame/element_helpers.h"
#include "platform/theme/theme_controls.h"
#include "playback/controls/playback_ctrls_msg.h"

namespace {

struct SSpeedButton {
    const char* clickName;
    int code;
    const char* tickName;
};

// x1/32 has no button: it is reached only by stepping down.
constexpr std::array<SSpeedButton, 10> kSpeedButtons{{
    {"Speed_1", 1, "PopSpeed_1"},
    {"Speed_2", 2, "PopSpeed_2"},
    {"Speed_4", 4, "PopSpeed_4"},
    {"Speed_8", 8, "PopSpeed_8"},
    {"Speed_16", 16, "PopSpeed_16"},
    {"Speed_32", 32, "PopSpeed_32"},
    {"Speed_1_2", -2, "PopSpeed_1_2"},
    {"Speed_1_4", -4, "PopSpeed_1_4"},
    {"Speed_1_8", -8, "PopSpeed_1_8"},
    {"Speed_1_16", -16, "PopSpeed_1_16"},
}};

constexpr char kDefaultTick[] = "PopSpeed_1";
constexpr int kChecked = 1;
constexpr int kUnchecked = 0;

}  // namespace

int CUserPlaybackSpeedPop::CreateElement(IThemeElement* parent) {
    CThemeControlUserBase::CreateElement(parent);
    AddEventHander(this);
    return 0;
}

void CUserPlaybackSpeedPop::Arrange(CRect rect) {
    SetElementRect(rect);
    CThemeControlBase::Arrange(rect);
}

int CUserPlaybackSpeedPop::OnEvent(IThemeEvent* event) {
    const CString name = event->GetName();
    for (const SSpeedButton& button : kSpeedButtons) {
        if (name == button.clickName) {
            if (m_listener != nullptr) {
                m_listener->OnSpeedChosen(button.code);
            }
            m_code = button.code;
            break;
        }
    }
    return 1;
}

void CUserPlaybackSpeedPop::SetSpeed(int code) {
    const char* tick = kDefaultTick;
    for (const SSpeedButton& button : kSpeedButtons) {
        if (button.code == code) {
            tick = button.tickName;
        }
    }
    // One speed is in force: the marks of the others go, or the pop-up would show several.
    for (const SSpeedButton& button : kSpeedButtons) {
        if (auto* mark = FindChild<IThemeControlButton>(this, button.tickName)) {
            mark->SetCheckState(CString(button.tickName) == tick ? kChecked : kUnchecked);
        }
    }
    m_code = code;
}
