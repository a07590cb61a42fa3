#pragma once
// What the files of the time-line window share: the tab ids its painter and input know, its own
// messages and timers, and the equal-values rule of value ranges. Included by those files only.
#include "platform/window/win32.h"

namespace control_player_detail {

const char* const kTrainTab = "Tab_Train";
// The one tab drawn as switch rows, and without a read-out.
const char* const kSwitchTab = "Tab_SwitchInfo";
// The id the margins' sensor mask applies to.
const char* const kSensorMarginTab = "Sensor";

// Posted to itself when a worker asks for a refresh: re-selecting the tab shows and hides windows.
constexpr UINT kRefreshMessage = WM_APP + 0x41;
// Posted to the wrapper's window by a worker's loading call: the loading picture is shown or hidden
// on the UI thread; wParam is the visibility.
constexpr UINT kLoadingVisibilityMessage = WM_APP + 0x42;
// How far outside the visible range a clip mark may lie and still be drawn at its place.
constexpr int kClipMarkSlackSeconds = 3;
constexpr UINT_PTR kFlashTimer = 2;

// The equal-values rule: a range of one value runs from 0 to it, and 0..0 becomes 0..1.
inline void SpreadRange(double& maximum, double& minimum) {
    if (maximum == minimum) {
        minimum = 0;
        if (maximum == 0) {
            maximum = 1;
        }
    }
}

}  // namespace control_player_detail
