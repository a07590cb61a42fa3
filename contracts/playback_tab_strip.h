#pragma once
#include <memory>

#include "platform/window/ole_date_time.h"

class CBlackBoxData;
class IKzCtrlSlider;
class IThemeElement;

// The black-box tab strip of the playback page, which the page owns and its download workers clear.
// ClearDataTabs may be called from a worker; everything else runs on the UI thread.
class IPlaybackTabStrip {
  public:
    virtual ~IPlaybackTabStrip() = default;

    // Builds the strip under the page's tab element and the time-line's tabs with it; the three are
    // borrowed. A null tab element builds nothing.
    virtual void Create(IThemeElement* tabElement, IKzCtrlSlider* slider, CBlackBoxData* data) = 0;
    // Shows a page of the strip and selects the time-line tab of its ticked item; out of range: nothing.
    virtual void SelectGroup(int group) = 0;
    virtual void SelectFirstGroup() = 0;
    // Writes the values at that play time into the items of the shown page.
    virtual void UpdateValues(COleDateTime time) = 0;
    // The units of freshly loaded data reach the time-line's fields.
    virtual void ApplyUnits() = 0;
    virtual void RenumberSensors() = 0;
    virtual void ClearItemTexts() = 0;
    // Empties the time-line tabs filled from the day's black-box data.
    virtual void ClearDataTabs() = 0;
};

// The time-line's library makes the strip; until one is registered the page has none and skips it.
using PlaybackTabStripFactory = std::unique_ptr<IPlaybackTabStrip> (*)();
void SetPlaybackTabStripFactory(PlaybackTabStripFactory factory);
std::unique_ptr<IPlaybackTabStrip> CreatePlaybackTabStrip();
