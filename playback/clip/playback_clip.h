#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "contracts/kz_video_playback_observer.h"
#include "frame/model/dvr_interface.h"
#include "frame/model/dvr_object.h"
#include "frame/model/ref_ptr.h"
#include "platform/client/clip_config.h"
#include "platform/window/cstring.h"
#include "platform/window/ole_date_time.h"

class CClipToolRun;
class CThemeDispatcherTimer;
class IThemeControl;
class IKzCtrlSlider;
class IKzVideoPlayback;
class IThemeElement;
class IThemeEvent;

// The bar's side of a clip: told once whenever a clip ends, whichever way it ends.
class IMsgPlaybackClip {
  public:
    virtual void OnClipEnd() = 0;

  protected:
    ~IMsgPlaybackClip() = default;
};

// The controller behind the bar's clip buttons: keeps the range marked on the time-line, shows the
// client's clip configuration, has the video engine cut the range (or queues a recorder download),
// polls its progress and delivers the chosen output. UI thread only.
class IPlaybackClip : public virtual IDVRInterface {
  public:
    // All borrowed; the element's event handler receives the progress timer's ticks.
    virtual void Init(IKzVideoPlayback* player, IThemeElement* element, IMsgPlaybackClip* listener,
                      IKzCtrlSlider* timeLine) = 0;
    virtual void SetClip(COleDateTime start, COleDateTime end, CString deviceName, int channelCount,
                         COleDateTime rangeStart, COleDateTime rangeEnd) = 0;
    // The description of a local source; empty for a recorder.
    virtual void SetText(CString text) = 0;
    virtual void SetDevice(CString deviceId, int nodeType) = 0;
    // Non-zero when a clip was started and runs; it then ends with OnClipEnd.
    virtual int Export() = 0;
    virtual int SetClipMode(int on) = 0;
    // Non-zero while the configuration is open or a confirmed clip is being started.
    virtual int IsConfigOpen() = 0;
    // mark 0 start, 1 end.
    virtual int MarkStep(int mark, COleDateTime time) = 0;
    virtual void ShowClipConfig(COleDateTime start, COleDateTime end, std::vector<int> channels) = 0;
    // The progress timer's tick.
    virtual int OnTimer() = 0;
    // 1 for every thread end, which the controller takes.
    virtual int OnThemeEvent(IThemeEvent* event) = 0;
    virtual int AddDownload(SClipConfig* config) = 0;
};

class CPlaybackClip : public IPlaybackClip,
                      public IUserClipConfigMsg,
                      public IMsgKzDlg,
                      public IKzVideoPlaybackObserver,
                      public CDVRObject<CPlaybackClip, IDVRObject, 1> {
  public:
    static constexpr int kProgressIntervalMs = 500;
    static constexpr int kProgressTimerId = 0;

    CPlaybackClip();
    CPlaybackClip(const CPlaybackClip&) = delete;
    // Copies the range and the device; windows, timer, worker and borrowed pointers stay.
    CPlaybackClip& operator=(const CPlaybackClip& other);
    ~CPlaybackClip() override;

    void Init(IKzVideoPlayback* player, IThemeElement* element, IMsgPlaybackClip* listener,
              IKzCtrlSlider* timeLine) override;
    void SetClip(COleDateTime start, COleDateTime end, CString deviceName, int channelCount,
                 COleDateTime rangeStart, COleDateTime rangeEnd) override;
    void SetText(CString text) override { m_sourceText = text; }
    void SetDevice(CString deviceId, int nodeType) override;
    int Export() override { return ExportTo(""); }
    int SetClipMode(int on) override;
    int IsConfigOpen() override { return m_busy; }
    int MarkStep(int mark, COleDateTime time) override;
    void ShowClipConfig(COleDateTime start, COleDateTime end, std::vector<int> channels) override;
    int OnTimer() override;
    int OnThemeEvent(IThemeEvent* event) override;
    int AddDownload(SClipConfig* config) override;

    // Moves the range into [rangeStart, rangeEnd], earlier first, and sets the time-line's marks.
    int NormalizeRange(COleDateTime& start, COleDateTime& end, COleDateTime rangeStart,
                       COleDateTime rangeEnd);
    // 0 only when the operator abandoned the folder choice.
    int StartClip(SClipConfig* config);

    // IUserClipConfigMsg.
    void OnClose(int ok) override;
    void OnMarking(int on) override;
    void OnSetMark(int mark, COleDateTime time) override;

    // IMsgKzDlg: the progress dialog's cancel.
    void OnCancel(CString text) override;

    // IKzVideoPlaybackObserver.
    int OnAskOverwrite() override;
    int OnAskContinue() override;

    // The clip's work folder below the client's temporary folder, for a device's name ("" for the
    // folder itself); ends with a backslash.
    static CString TempFolder(const CString& deviceName);

  private:
    int ExportTo(const CString& folder);
    bool MayClip();
    void FillConfig(SClipConfig& config) const;
    COleDateTime CurrentTime();
    CString DefaultFolder() const;
    bool ChooseFolderWhenNone(SClipConfig& config);
    bool ChooseFolderOutsideSource(SClipConfig& config);
    // No folder was chosen: nothing starts, the page is free again and the marks show the kept range.
    int AbandonStart();
    bool MayStart(SClipConfig& config);
    bool UsesTempFolder() const;
    // While a conversion or a packaging of an earlier clip is at work on it.
    bool IsTempFolderHeld() const;
    CString PrepareWorkFolder() const;
    // Has the engine cut the kept range; false when it refuses.
    bool Cut(const std::vector<int>& channels);
    void WaitForTempFolder(const std::vector<int>& channels);
    void CutWaitingClip();
    // With poll, the progress timer starts too.
    void OpenProgressDialog(bool poll);
    void CloseProgressDialog();
    void DestroyProgressDialog();
    // Ends the running clip once: a message (unless empty), the dialog closed, the bar told.
    void EndClip(const CString& message);
    void FinishStandard();
    void FinishAvi();
    void StartPackage();
    void FinishPackage(int result);
    void DiscardPackage();
    void WriteOperationLog();
    CString RecorderDayFolder() const;

    CString m_sourceText;
    COleDateTime m_clipStart{0.0};
    COleDateTime m_clipEnd{0.0};
    COleDateTime m_rangeStart{0.0};
    COleDateTime m_rangeEnd{0.0};
    CString m_deviceName;
    int m_channelCount = -1;
    CString m_packageKey;
    CString m_deviceId;
    IKzVideoPlayback* m_player = nullptr;
    IThemeElement* m_element = nullptr;
    IMsgPlaybackClip* m_listener = nullptr;
    std::unique_ptr<CThemeDispatcherTimer> m_progressTimer;
    int m_packageFlag = 0;
    int m_aviFlag = 0;
    CString m_outputFolder;
    CString m_packageName;
    int m_nodeType = 0;
    IUserClipConfig* m_panel = nullptr;
    IKzCtrlSlider* m_timeLine = nullptr;
    int m_busy = 0;
    int m_marking = 0;
    int m_markingStep = 0;
    // Between a started clip and its one end.
    bool m_clipRunning = false;
    // The client's progress dialog while a clip runs; the window holds the reference.
    TRefPtr<IThemeControl> m_progressWindow;
    IKzDlgProgress* m_progressDialog = nullptr;
    // Counts the clips started, so that a tool's end is matched to its own clip.
    int m_clipNumber = 0;
    // The channels of a clip that waits for the temporary folder.
    std::optional<std::vector<int>> m_waitingChannels;
    // A conversion or a packaging holds the temporary folder until its end arrives.
    std::unique_ptr<CClipToolRun> m_conversion;
    std::unique_ptr<CClipToolRun> m_packaging;
    CString m_packagePath;
};
