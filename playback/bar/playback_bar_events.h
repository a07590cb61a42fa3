#pragma once
#include <utility>

#include "frame/model/theme_event.h"
#include "platform/window/cstring.h"
#include "platform/window/ole_date_time.h"

// What the playback bar tells the page. BeforeClick, Refresh and MoveTo are fired at once on the bar's
// element; Clip is posted.

// The bar is about to handle "Play" (or "Tab") with nothing open.
class Event_CKzPlayBackBar_BeforeClick : public IThemeEvent {
  public:
    explicit Event_CKzPlayBackBar_BeforeClick(CString button) : m_button(std::move(button)) {
        SetEventType("Event_CKzPlayBackBar_BeforeClick");
    }
    virtual CString GetButton() { return m_button; }
    virtual void SetButton(CString button) { m_button = std::move(button); }

  private:
    CString m_button;
};

// The bar asks the page to refresh the device tree: 5, 9 and 0 name the tree's three refreshes.
class Event_CKzPlayBackBar_Refresh : public IThemeEvent {
  public:
    explicit Event_CKzPlayBackBar_Refresh(int code = 9) : m_code(code) {
        SetEventType("Event_CKzPlayBackBar_Refresh");
    }
    virtual int GetCode() { return m_code; }
    virtual void SetCode(int code) { m_code = code; }

  private:
    int m_code;
};

// The time-line moved to a time.
class Event_CKzPlayBackBar_MoveTo : public IThemeEvent {
  public:
    explicit Event_CKzPlayBackBar_MoveTo(COleDateTime time) : m_time(time) {
        SetEventType("Event_CKzPlayBackBar_MoveTo");
    }
    virtual COleDateTime GetTime() { return m_time; }
    virtual void SetTime(COleDateTime time) { m_time = time; }

  private:
    COleDateTime m_time;
};

// Clip mode turned on (1) or off (0).
class Event_CKzPlayBackBar_Clip : public IThemeEvent {
  public:
    explicit Event_CKzPlayBackBar_Clip(int on) : m_on(on) { SetEventType("Event_CKzPlayBackBar_Clip"); }
    virtual int GetOn() { return m_on; }
    virtual void SetOn(int on) { m_on = on; }

  private:
    int m_on;
};
