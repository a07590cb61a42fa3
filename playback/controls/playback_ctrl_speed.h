#pragma once
#include "frame/model/dvr_interface.h"
#include "frame/model/dvr_object.h"
#include "platform/window/cstring.h"

class IThemeElement;
class IThemeEleTextBlock;

// The speed code of the playback page and its text: n > 0 plays n times as fast, -n at 1/n, 1 normal.
// Owned by the play controls. UI thread only.
class IPlaybackCtrlSpeed : public virtual IDVRInterface {
  public:
    // Binds the text "InfoSpeed" below root.
    virtual void Init(IThemeElement* root) = 0;
    // At or beyond x32 (x1/32): the code is clamped there and the answer is 1.
    virtual int AtMax() = 0;
    virtual int AtMin() = 0;
    virtual void UpdateText() = 0;
    virtual int GetSpeed() = 0;
    // One step of the ladder; beyond either end the speed wraps to x1.
    virtual int Faster() = 0;
    virtual int Slower() = 0;
    virtual void Reset() = 0;
    virtual void ShowText() = 0;
    // Stores the code as it is, without showing it.
    virtual void SetSpeed(int code) = 0;
    virtual CString GetSpeedText() = 0;
};

inline constexpr int kSpeedNormal = 1;
inline constexpr int kSpeedFastest = 32;
inline constexpr int kSpeedSlowest = -32;

// "x4" for 4, "x1/4" for -4.
CString SpeedText(int code);
// The code one step up (+1) or down (-1) the ladder from code; a code off the ladder counts as x1.
int StepSpeed(int code, int direction);

class CPlaybackCtrlSpeed : public IPlaybackCtrlSpeed, public CDVRObject<CPlaybackCtrlSpeed, IDVRObject, 1> {
  public:
    CPlaybackCtrlSpeed() = default;
    CPlaybackCtrlSpeed(const CPlaybackCtrlSpeed&) = delete;
    // Copies the code; the text element stays with its own object.
    CPlaybackCtrlSpeed& operator=(const CPlaybackCtrlSpeed& other) {
        m_code = other.m_code;
        return *this;
    }

    void Init(IThemeElement* root) override;
    int AtMax() override;
    int AtMin() override;
    void UpdateText() override { ShowText(); }
    int GetSpeed() override { return m_code; }
    int Faster() override;
    int Slower() override;
    void Reset() override;
    void ShowText() override;
    void SetSpeed(int code) override { m_code = code; }
    CString GetSpeedText() override { return SpeedText(m_code); }

  private:
    int m_code = kSpeedNormal;
    IThemeEleTextBlock* m_text = nullptr;
};
