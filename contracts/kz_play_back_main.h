#pragma once
#include <vector>

#include "platform/client/user_main_tab_item.h"
#include "platform/window/cstring.h"
#include "platform/window/ole_date_time.h"

class IThemeElement;
class IUserPlaybackEventList;
class IUserPlaybackPane;
class IUserCalendarSearchMain;
class IKzMapMain;
class IKzVideoWall;
class IKzVideoPlaybackObserver;
class IKzClientHost;
class IKzTreeHost;
class IKzDataTree;
class CKzDataInfo;

// The client's handle on the playback page, created by the class name "UserPlaybackMain". The client
// hands over its components through it and keeps them alive for the page's life; the page never
// releases them. UI thread only.
class IKzPlayBackMain : public IUserMainTabItem {
  public:
    ~IKzPlayBackMain() override = default;
    virtual int Init(IKzClientHost* host, IKzTreeHost* treeHost) = 0;
    virtual void Close() = 0;
    virtual void Activate(int on) = 0;
    virtual IThemeElement* GetElement() = 0;
    // A pane of the client that is also a follower.
    virtual void SetSubPane(IUserPlaybackPane* pane) = 0;
    // Null is ignored.
    virtual void AddEventList(IUserPlaybackEventList* follower) = 0;
    virtual void SetCalendar(IUserCalendarSearchMain* calendar) = 0;
    virtual void SetMapMain(IKzMapMain* map) = 0;
    virtual void SetVideoWall(IKzVideoWall* wall) = 0;
    // Adds an observer to the bar's current player.
    virtual void AddPlaybackObserver(IKzVideoPlaybackObserver* observer) = 0;
    virtual int OpenFile(CString path) = 0;
    // A null channel list means every channel of the current source.
    virtual int ClipRange(COleDateTime start, COleDateTime end, std::vector<int>* channels) = 0;
    virtual void Show(int on) = 0;
    virtual void SetDataInfo(CKzDataInfo* data, IKzDataTree* tree) = 0;
    virtual bool GetIsMax() = 0;
    virtual int SetIsMax(bool isMax) = 0;
    virtual CString GetVideoClass() = 0;
    virtual int SetVideoClass(CString name) = 0;
    virtual CString GetCatchImageClass() = 0;
    virtual int SetCatchImageClass(CString name) = 0;
};
