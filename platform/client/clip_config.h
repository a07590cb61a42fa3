#pragma once
#include <vector>

#include "frame/model/dvr_interface.h"
#include "platform/window/cstring.h"
#include "platform/window/ole_date_time.h"

// What a clip is to be, shared by the clip controller, the client's configuration panel and dialog.
struct SClipConfig {
    COleDateTime start;
    COleDateTime end;
    COleDateTime rangeStart;  // the clip must stay within the range
    COleDateTime rangeEnd;
    CString folder;
    std::vector<int> channels;
    int channelCount = -1;  // -1: the controller fills the channel list
    int exportFlag = 0;
    CString packageKey;
    int recorderDownload = 0;  // non-zero: download on the recorder instead of a local clip
    int standardOutput = 0;    // 1: the recorder's own files
    int packageOutput = 0;     // 1: a self-playing package
    int aviOutput = 0;         // 1: AVI through the conversion tool
    CString sourceText;        // text that the folder must not contain
    int downloadAllowed = 0;
};

// The panel's callbacks, implemented by the clip controller.
class IUserClipConfigMsg {
  public:
    virtual void OnClose(int ok) = 0;
    virtual void OnMarking(int on) = 0;
    // mark 0 start, 1 end.
    virtual void OnSetMark(int mark, COleDateTime time) = 0;

  protected:
    ~IUserClipConfigMsg() = default;
};

// The client's clip configuration panel, the element "UserClipConfig" of the bar.
class IUserClipConfig {
  public:
    virtual void SetListener(IUserClipConfigMsg* listener) = 0;
    virtual void SetConfig(const SClipConfig& config) = 0;
    // The panel's own record.
    virtual SClipConfig* GetConfig() = 0;
    virtual void ReadConfig(SClipConfig* config) = 0;
    virtual void SetRange(COleDateTime start, COleDateTime end) = 0;
    virtual void SetMarkDone(int done) = 0;

  protected:
    ~IUserClipConfig() = default;
};

// The client's clip configuration dialog "CKzDlgClipConfig".
class IKzDlgClipConfig : public virtual IDVRInterface {
  public:
    // 1 when confirmed.
    virtual int DoModal() = 0;
    virtual void SetConfig(const SClipConfig& config) = 0;
    virtual void SetTitle(CString title) = 0;
    virtual SClipConfig* GetConfig() = 0;
    virtual void LoadConfig(SClipConfig* config) = 0;
};

// The cancel callback of the client's progress dialog; the text means nothing to the module.
class IMsgKzDlg {
  public:
    virtual void OnCancel(CString text) = 0;

  protected:
    ~IMsgKzDlg() = default;
};

// The client's progress dialog "CKzDlgProgressSource".
class IKzDlgProgress : public virtual IDVRInterface {
  public:
    virtual void Show(IMsgKzDlg* listener, CString name) = 0;
    virtual void SetCancelQuestion(CString text) = 0;
    virtual void SetTexts(CString caption, CString message) = 0;
    virtual void SetPosition(int percent) = 0;
    virtual void SetMessageText(CString message) = 0;
    virtual void Close() = 0;
};
