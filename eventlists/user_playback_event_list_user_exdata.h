#pragma once
#include <map>
#include <optional>

#include "contracts/user_playback_event_list.h"
#include "eventlists/user_ex_status.h"
#include "frame/theme_templates.h"
#include "platform/theme/user_x_list_ctrl.h"

class CBlackBoxData;

// The vehicle's extra inputs and outputs and its network modules at the play time, second by second,
// while the control is shown. UI thread only.
class CUserPlaybackEventList_UserExdata : public IUserPlaybackEventList,
                                          public CThemeControlUserImp<CUserPlaybackEventList_UserExdata> {
  public:
    CUserPlaybackEventList_UserExdata& operator=(const CUserPlaybackEventList_UserExdata&) { return *this; }

    IThemeElement* GetElement() override { return this; }
    void SetPlaybackData(IPlaybackData* data) override { m_data = data; }
    void Clear() override;
    void OnDayLoaded(int year, int month, int day) override;
    void OnBlackFileLoaded() override;
    void SetPlayTime(COleDateTime time) override;

    virtual void ReservedA1(int) {}
    virtual void ReservedA2(int) {}
    virtual void ReservedB1() {}
    virtual void ReservedB2() {}
    virtual void ReservedB3() {}

    int SetVisibility(VisibilityType value) override;
    int CreateElement(IThemeElement* parent) override;
    int DestroyElement() override;

    void BuildLists();
    // The status of a second ("YYYY-MM-DD HH:MM:SS"), or nothing.
    std::optional<SUserExStatus> FindStatus(const CString& timeText) const;
    CString GetConfigPath() const { return m_configPath; }

  private:
    void ShowStatus(const SUserExStatus& status);

    IUserXListCtrl* m_ioList = nullptr;
    IUserXListCtrl* m_networkList = nullptr;
    CString m_configPath;
    CString m_lastTimeText;
    int m_shown = 0;
    IPlaybackData* m_data = nullptr;
    std::map<CString, SUserExStatus> m_statusTable;
    // For a day without status records: its black-box data, read for each new second.
    const CBlackBoxData* m_blackBox = nullptr;
};
