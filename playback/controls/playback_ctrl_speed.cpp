/*
 * Steps a signed speed code along a fixed ladder and keeps the "InfoSpeed" text in line with it.
 * Each step goes through StepSpeed, which finds the code's place, moves one position and falls
 * back to x1 past either end. Before Init has found the text element, codes change but nothing is
 * shown.
 */
#include "playback/controls/playback_ctrl_speed.h"

#include <array>
#include <cstdlib>

#include "frame/element_helpers.h"
#include "platform/theme/theme_controls.h"

namespace {

// Positions -5 to 5; x1 sits at position 0, with no step between x1/2 and x1.
constexpr std::array<int, 11> kSpeedLadder{-32, -16, -8, -4, -2, 1, 2, 4, 8, 16, 32};
// Must remain the position of 1 in the ladder, since LadderIndex returns it for unknown codes.
constexpr int kNormalIndex = 5;

int LadderIndex(int code) {
    for (size_t i = 0; i < kSpeedLadder.size(); ++i) {
        if (kSpeedLadder[i] == code) {
            return static_cast<int>(i);
        }
    }
    return kNormalIndex;
}

}  // namespace

CString SpeedText(int code) {
    CString text;
    if (code < 0) {
        text.Format("x1/%d", std::abs(code));
    } else {
        text.Format("x%d", code);
    }
    return text;
}

// From 1 (index 5), a step down lands on index 4, code -2. From 32 (index 10), a step up gives
// index 11, so the answer is 1.
int StepSpeed(int code, int direction) {
    const int index = LadderIndex(code) + direction;
    const bool beyond = index < 0 || index >= static_cast<int>(kSpeedLadder.size());
    return beyond ? kSpeedNormal : kSpeedLadder[index];
}

void CPlaybackCtrlSpeed::Init(IThemeElement* root) {
    m_text = FindChild<IThemeEleTextBlock>(root, "InfoSpeed");
}

int CPlaybackCtrlSpeed::AtMax() {
    if (m_code < kSpeedFastest) {
        return 0;
    }
    m_code = kSpeedFastest;
    return 1;
}

int CPlaybackCtrlSpeed::AtMin() {
    if (m_code > kSpeedSlowest) {
        return 0;
    }
    m_code = kSpeedSlowest;
    return 1;
}

int CPlaybackCtrlSpeed::Faster() {
    m_code = StepSpeed(m_code, +1);
    ShowText();
    return m_code;
}

int CPlaybackCtrlSpeed::Slower() {
    m_code = StepSpeed(m_code, -1);
    ShowText();
    return m_code;
}

void CPlaybackCtrlSpeed::Reset() {
    m_code = kSpeedNormal;
    ShowText();
}

void CPlaybackCtrlSpeed::ShowText() {
    if (m_text != nullptr) {
        SetElementText(m_text, GetSpeedText());
    }
}
