#pragma once
#include "contracts/user_playback_event_list.h"
#include "frame/model/dvr_interface.h"
#include "frame/theme_templates.h"
#include "timeline/user_frame_info.h"

// What the page and the markup reach the vehicle information panel through.
class IThemeControlFrameInfo : public virtual IDVRInterface {
  public:
    // Takes a frame's information text.
    virtual void SetInfo(const char* text) = 0;
    virtual void Clear() = 0;
};

// The vehicle information panel as a theme element ("UserFrameInfo") and a follower of the playback
// page, which hands it every frame's information text. The element's area is the panel's window.
class CThemeControlFrameInfo : public CUserFrameInfo,
                               public IUserPlaybackEventList,
                               public IThemeControlFrameInfo,
                               public CThemeControlContent<CThemeControlFrameInfo, IThemeControlContent> {
  public:
    CThemeControlFrameInfo();
    ~CThemeControlFrameInfo() override;

    // IThemeControlFrameInfo
    void SetInfo(const char* text) override { ParseInfo(text); }
    void Clear() override { ClearInfo(); }

    // IUserPlaybackEventList
    IThemeElement* GetElement() override { return nullptr; }
    void SetPlaybackData(IPlaybackData*) override {}
    void OnFrameInfo(const char* text) override { ParseInfo(text); }

    int LoadConfig(IDVRStream* stream) override;
    int CreateElement(IThemeElement* parent) override;
    int DestroyElement() override;
    // Shows or hides the window only; the element keeps its own visibility.
    int SetVisibility(VisibilityType visibility) override;
    void Arrange(CRect rect) override;
};
