/*
 * Takes still pictures of the playback and tells the user how it went. Init comes first: it keeps
 * the player, makes the result dialog and settles the snapshot folder. Capture then checks the
 * user's right, reads folder and playback time once, and hands both to the one routine the
 * configuration selects. These routines build the file name with FileName, pass it through
 * UnusedPath so no earlier picture is overwritten, and let the player or GrabMainWindow write the
 * file. Results go to the dialog or, without one, to a message box; two of the modes also add an
 * entry to the operation log.
 */
#include "playback/snapshot/playback_save_image.h"

#include "contracts/kz_video_playback.h"
#include "frame/device_folder_name.h"
#include "frame/path_exists.h"
#include "frame/theme_text.h"
#include "platform/client/client_dialogs.h"
#include "platform/data/change_type.h"
#include "platform/data/data_environment.h"
#include "platform/data/ini_file.h"
#include "platform/data/kz_data_info.h"
#include "platform/data/system_api.h"
#include "platform/theme/theme_manager.h"
#include "playback/snapshot/screen_bitmap.h"

namespace {

constexpr char kCaptureRight[] = "DvrVideoCatchImage";
constexpr char kFolderSection[] = "System";
constexpr char kFolderKey[] = "SaveImage";
constexpr char kFolderName[] = "SaveImage\\";
// With folder "C:\Shots\", device "Gate" and 5 March 2024 07:08:09 this gives
// "C:\Shots\PB_Gate_20240305070809.bmp". The folder must bring its own trailing backslash, since
// the format puts none between the two.
constexpr char kFileFormat[] = "%sPB_%s_%02d%02d%02d%02d%02d%02d.bmp";
constexpr char kNumberedFileFormat[] = "%sPB_%s_%02d_%02d%02d%02d%02d%02d%02d.bmp";
constexpr char kExtension[] = ".bmp";
// sizeof counts the terminating zero as well, so one is taken off: 5 - 1 = 4 characters.
constexpr int kExtensionLength = sizeof kExtension - 1;
// The number of the first copy with a name already taken.
constexpr int kFirstCopy = 2;

enum class ECaptureMode { Current, Numbered, AllChannels, MainWindow };

CDataEnvironment& Environment() {
    return *CDataEnvironment::GetData();
}

// The first key that applies wins.
ECaptureMode ConfiguredMode() {
    if (Environment().GetIniData("Playback", "SaveImage_Range", 0) == 1) {
        return ECaptureMode::Numbered;
    }
    if (Environment().GetIniData("Playback", "SaveImage_All", 0) == 1) {
        return ECaptureMode::AllChannels;
    }
    // Here any non-zero value switches the mode on, while the two keys above count only when they
    // are exactly 1.
    if (Environment().GetIniData("Playback", "CatchImage_AllSoft", 0) != 0) {
        return ECaptureMode::MainWindow;
    }
    return ECaptureMode::Current;
}

CString ResultText(bool ok) {
    return GetThemeText(ok ? "Sys_OperationOk" : "Sys_OperationFaild");
}

}  // namespace

CPlaybackSaveImage& CPlaybackSaveImage::operator=(const CPlaybackSaveImage& other) {
    m_deviceName = other.m_deviceName;
    return *this;
}

CPlaybackSaveImage::~CPlaybackSaveImage() = default;

CString CPlaybackSaveImage::FileName(const CString& folder, const CString& deviceName,
                                     const COleDateTime& time, int channel) {
    // The name of an archive's day is its unpacked folder, a whole path: it must stay one file name.
    const CString name = DeviceFolderName(deviceName);
    CString path;
    // kNoChannel is -1000, far from any index or number the capture routines pass, so channel 0
    // still gets its number: "PB_Gate_00_20240305070809.bmp".
    if (channel == kNoChannel) {
        path.Format(kFileFormat, folder.GetString(), name.GetString(), time.GetYear(), time.GetMonth(),
                    time.GetDay(), time.GetHour(), time.GetMinute(), time.GetSecond());
    } else {
        path.Format(kNumberedFileFormat, folder.GetString(), name.GetString(), channel, time.GetYear(),
                    time.GetMonth(), time.GetDay(), time.GetHour(), time.GetMinute(), time.GetSecond());
    }
    return path;
}

// The path must end in the four characters of ".bmp", as FileName builds it, because they are cut
// off unseen to get the stem. A free name is not reserved, so each picture has to be written
// before the next name is asked for; CaptureAll keeps to that order.
CString CPlaybackSaveImage::UnusedPath(const CString& path) {
    const CString stem = path.Left(path.GetLength() - kExtensionLength);
    CString unused = path;
    for (int copy = kFirstCopy; PathExists(unused); ++copy) {
        unused.Format("%s_%d%s", stem.GetString(), copy, kExtension);
    }
    return unused;
}

void CPlaybackSaveImage::Init(IKzVideoPlayback* player, IThemeElement* root, CString dialogClass) {
    m_player = player;
    // m_dialog points into the object that m_dialogWindow holds, so it is cleared before that
    // reference is dropped. Init may therefore run again and replace an earlier dialog.
    m_dialog = nullptr;
    m_dialogWindow.Reset();
    if (CThemeManager* manager = CThemeManager::GetThemeManger()) {
        m_dialogWindow = TRefPtr<IThemeControl>::Adopt(manager->InstanceThemeWindow(dialogClass));
        // The cast yields null when there is no window or when its class is not a result dialog;
        // ShowResult then falls back to a message box.
        m_dialog = dynamic_cast<IKzDlgSaveImage*>(m_dialogWindow.Get());
    }
    if (m_dialog != nullptr) {
        m_dialog->Attach(root);
    }
    CString folder = Environment().GetIniData(kFolderSection, kFolderKey, "");
    // The default folder is stored as well as used, because Capture reads the setting afresh at
    // each click and does not keep the value found here.
    if (folder.IsEmpty()) {
        folder = Environment().GetPathConfigMain() + kFolderName;
        Environment().SetIniDataUser(kFolderSection, kFolderKey, folder);
    }
    CFSystemApi::DirCreate(folder);
}

// Returns the permission value itself, where 0 means refused. The message appears only for a
// refusal and only if showMessage is non-zero.
int CPlaybackSaveImage::CheckUserRight(const char* right, const char* deviceName, int showMessage) {
    const int allowed = CKzDataInfo::GetData()->GetUserPermission(right, deviceName);
    if (allowed == 0 && showMessage != 0) {
        ShowMessageBox(GetThemeText("Sys_NoPermission"), "");
    }
    return allowed;
}

void CPlaybackSaveImage::Capture(int channel) {
    if (CheckUserRight(kCaptureRight, "", 1) == 0) {
        return;
    }
    // A file name is joined to it: "shots" would put "shotsPB_....bmp" beside the folder.
    const CString folder =
        CFSystemApi::DirNameFormat(Environment().GetIniData(kFolderSection, kFolderKey, ""));
    // Read once, so that all pictures of one click carry the same time in their names. Without a
    // player it stays at COleDateTime's zero, 30 December 1899, and only the main window mode can
    // still produce a picture.
    COleDateTime time(0.0);
    if (m_player != nullptr) {
        m_player->GetTime(time);
    }
    switch (ConfiguredMode()) {
        case ECaptureMode::Numbered:
            CaptureNumbered(channel, folder, time);
            break;
        case ECaptureMode::AllChannels:
            CaptureAll(folder, time);
            break;
        case ECaptureMode::MainWindow:
            CaptureMainWindow(folder, time);
            break;
        case ECaptureMode::Current:
            CaptureCurrent(channel, folder, time);
            break;
    }
}

void CPlaybackSaveImage::ShowResult(const CString& message, const CString& path) {
    if (m_dialog != nullptr) {
        m_dialog->ShowResult(message, path);
    } else {
        ShowMessageBox(message, GetThemeText("Sys_Screenshot"));
    }
}

void CPlaybackSaveImage::WriteLog(const CString& detail) {
    if (CKzOperationLog* log = CKzDataInfo::GetData()->GetOperationLog()) {
        log->AddLog(kCaptureRight, m_deviceName, detail, -1);
    }
}

void CPlaybackSaveImage::CaptureCurrent(int channel, const CString& folder, const COleDateTime& time) {
    // The channel argument is left out, so FileName takes kNoChannel and the name has no channel
    // part.
    const CString path = UnusedPath(FileName(folder, m_deviceName, time));
    const bool ok = m_player != nullptr && m_player->CaptureImage(channel, path) != 0;
    CString message;
    message.Format("%s\n%s", ResultText(ok).GetString(), path.GetString());
    ShowResult(message, path);
}

void CPlaybackSaveImage::CaptureNumbered(int channel, const CString& folder, const COleDateTime& time) {
    const CString path = UnusedPath(FileName(folder, m_deviceName, time, channel));
    const bool ok = m_player != nullptr && m_player->CaptureImageEx(channel, path, 1) != 0;
    ShowResult(ResultText(ok), path);
    CString detail;
    // The log counts channels from 1 while the file name carries the index as passed: index 3 is
    // logged as 4 and named "_03_".
    detail.Format("%s: %d", GetThemeText("Sys_Channel").GetString(), channel + 1);
    WriteLog(detail);
}

void CPlaybackSaveImage::CaptureAll(const CString& folder, const COleDateTime& time) {
    // Without a player the count is 0, so the loop that dereferences m_player is not entered.
    const int count = m_player != nullptr ? m_player->GetChannelCount() : 0;
    int successes = 0;
    CString succeeded;
    CString failed;
    CString firstPath;
    // The number in the name and in the lists runs from 1, the player's index from 0. If channel 3
    // of 4 fails, the lists end as "1 2 4 " and "3 ", with successes at 3.
    for (int number = 1; number <= count; ++number) {
        const CString path = UnusedPath(FileName(folder, m_deviceName, time, number));
        const CString listed = CFChangeType::FAllChangeType(number) + " ";
        if (m_player->CaptureImage(number - 1, path) != 0) {
            // The dialog takes a single path, so the first picture that was really written stands
            // for the whole set.
            if (successes++ == 0) {
                firstPath = path;
            }
            succeeded += listed;
        } else {
            failed += listed;
        }
    }
    // Has to come before the comparison with count: with no channels at all both are 0, and the
    // result would be reported as a success.
    if (successes == 0) {
        ShowMessageBox(GetThemeText("Sys_OperationFaild"), GetThemeText("Sys_Screenshot"));
        return;
    }
    const CString channelText = GetThemeText("Sys_Channel");
    if (successes == count) {
        ShowResult(GetThemeText("Sys_OperationOk"), firstPath);
    } else {
        CString message;
        message.Format("%s\n%s: %s\n\n%s\n%s: %s", GetThemeText("Sys_OperationOk").GetString(),
                       channelText.GetString(), succeeded.GetString(),
                       GetThemeText("Sys_OperationFaild").GetString(), channelText.GetString(),
                       failed.GetString());
        ShowResult(message, firstPath);
    }
    CString detail;
    detail.Format("%s: %s", channelText.GetString(), succeeded.GetString());
    WriteLog(detail);
}

void CPlaybackSaveImage::CaptureMainWindow(const CString& folder, const COleDateTime& time) {
    // Success is silent in this mode; only a failure brings up a message.
    if (GrabMainWindow(UnusedPath(FileName(folder, m_deviceName, time))) == 0) {
        ShowMessageBox(GetThemeText("Sys_OperationFaild"), GetThemeText("Sys_Screenshot"));
    }
}

int GrabMainWindow(const CString& path) {
    CFIniFile program;
    program.SetPathName(CFSystemApi::GetExePath() + "program.ini");
    CString caption;
    caption.Format("%s %s", program.GetDataString("System", "title", "").GetString(),
                   program.GetDataString("System", "Version", "").GetString());
    // With a null class name the search goes by title alone, and the whole title has to match:
    // title "Client" and version "2.1" find "Client 2.1", not "Client 2.1 - Day".
    HWND window = FindWindowA(nullptr, caption);
    RECT rect{};
    if (window == nullptr || !GetWindowRect(window, &rect) || IsRectEmpty(&rect)) {
        return 0;
    }
    // The pixels come from the screen, so anything lying over the window is in the picture too. A
    // minimised window sits at coordinates outside the screen; the grab then returns an empty
    // bitmap, which WriteBitmapFile refuses, and the result is 0.
    return screen_bitmap::WriteBitmapFile(screen_bitmap::GrabScreenRect(rect), path) ? 1 : 0;
}
