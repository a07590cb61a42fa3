#pragma once
#include "frame/model/dvr_interface.h"
#include "frame/model/dvr_object.h"
#include "frame/model/ref_ptr.h"
#include "platform/window/cstring.h"
#include "platform/window/ole_date_time.h"

class IKzDlgSaveImage;
class IKzVideoPlayback;
class IThemeControl;
class IThemeElement;

// Still pictures of the playback as BMP files in the snapshot folder: the selected channel, the same
// with its number in the name, every channel, or the client's whole main window, by configuration.
// UI thread; every capture runs within the click.
class IPlaybackSaveImage : public virtual IDVRInterface {
  public:
    // The player is borrowed; the result dialog is made by class name and owned.
    virtual void Init(IKzVideoPlayback* player, IThemeElement* root, CString dialogClass) = 0;
    // The device name, the second part of every file name.
    virtual void SetName(CString name) = 0;
    // The player's channel index of the window selected in the video view.
    virtual void Capture(int channel) = 0;
};

class CPlaybackSaveImage : public IPlaybackSaveImage, public CDVRObject<CPlaybackSaveImage, IDVRObject, 1> {
  public:
    CPlaybackSaveImage() = default;
    CPlaybackSaveImage(const CPlaybackSaveImage&) = delete;
    // Copies the device name; player and dialog stay with their object.
    CPlaybackSaveImage& operator=(const CPlaybackSaveImage& other);
    ~CPlaybackSaveImage() override;

    void Init(IKzVideoPlayback* player, IThemeElement* root, CString dialogClass) override;
    void SetName(CString name) override { m_deviceName = name; }
    void Capture(int channel) override;

    // "PB_<device>_<yyyymmddhhmmss>.bmp", or with the channel number before the time; -1 for a part of
    // a time that cannot be read. The device part is the device's safe folder name.
    static CString FileName(const CString& folder, const CString& deviceName, const COleDateTime& time,
                            int channel = kNoChannel);
    static constexpr int kNoChannel = -1000;
    // The path itself while no file has it, else the first of "<stem>_2.bmp", "<stem>_3.bmp"... that is
    // free: two channels taken in one second, or the numbered mode's 0-based and the all-channels
    // mode's 1-based numbers, would otherwise give one name to two pictures.
    static CString UnusedPath(const CString& path);

  private:
    int CheckUserRight(const char* right, const char* deviceName, int showMessage);
    void CaptureCurrent(int channel, const CString& folder, const COleDateTime& time);
    void CaptureNumbered(int channel, const CString& folder, const COleDateTime& time);
    void CaptureAll(const CString& folder, const COleDateTime& time);
    void CaptureMainWindow(const CString& folder, const COleDateTime& time);
    void ShowResult(const CString& message, const CString& path);
    void WriteLog(const CString& detail);

    CString m_deviceName;
    IKzVideoPlayback* m_player = nullptr;
    TRefPtr<IThemeControl> m_dialogWindow;
    IKzDlgSaveImage* m_dialog = nullptr;
};

// The picture of the client's main window (found by its caption from program.ini) as a BMP file.
// False when the window is missing, empty or off the screen, or the file could not be written.
int GrabMainWindow(const CString& path);
