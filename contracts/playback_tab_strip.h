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

    // Binds the strip to the page's tab element, the day's black-box data and the time-line (borrowed).
    virtual void Bind(IThemeElement* tabElement, CBlackBoxData* data, IKzCtrlSlider* slider) = 0;
    virtual void SelectFirstGroup() = 0;
    virtual void SelectGroup(int group) = 0;
    // Removes the tabs made from the day's black-box data.
    virtual void ClearDataTabs() = 0;
    virtual void RenumberSensorItems() = 0;
    // The units of freshly loaded data reach the items' texts.
    virtual void ApplyUnits() = 0;
    // Writes the values at that time into the items.
    virtual void ShowValuesAt(COleDateTime time) = 0;
    virtual void ClearItemTexts() = 0;
};

// The time-line's library makes the strip; until one is registered the page has none and skips it.
using PlaybackTabStripFactory = std::unique_ptr<IPlaybackTabStrip> (*)();
void SetPlaybackTabStripFactory(PlaybackTabStripFactory factory);
std::unique_ptr<IPlaybackTabStrip> CreatePlaybackTabStrip();
