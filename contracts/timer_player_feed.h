#pragma once

class CBlackBoxData;
class IThemeElement;

// How the creator of a timer player hands it the samples to play and the element whose handler steps
// through them on each tick. Both stay the creator's.
class IKzTimerPlayerFeed {
  public:
    virtual void SetTimerData(CBlackBoxData* data) = 0;
    virtual void SetTimerTarget(IThemeElement* target) = 0;

  protected:
    ~IKzTimerPlayerFeed() = default;
};
