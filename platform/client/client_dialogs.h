#pragma once
#include <vector>

#include "frame/model/dvr_interface.h"
#include "platform/window/cstring.h"

class IThemeElement;
struct SSearchEventDataIo;

// Windows of the client opened by class name through the theme manager's window factory and cast to
// these. Their openers delete them through IDVRInterface, except where a caller says otherwise.

// The themed message box is the theme framework's: platform/theme/message_box.h.

// The wait dialog, shown while a search, an opening or an export runs.
class IKzDlgWait : public virtual IDVRInterface {
  public:
    // Modal when modal is non-zero; returns once the dialog is closed.
    virtual int Show(CString title, CString text, int modal) = 0;
    virtual void SetText(CString text) = 0;
    virtual void Close() = 0;
};

// The snapshot result dialog.
class IKzDlgSaveImage : public virtual IDVRInterface {
  public:
    virtual void Attach(IThemeElement* root) = 0;
    virtual void ReservedA() = 0;
    virtual void ReservedB() = 0;
    // Shows the result of a snapshot and the file that was written.
    virtual void ShowResult(CString message, CString path) = 0;
};

// The spreadsheet writer of the alarm list, created by class name "CKzEventListExport".
class IKzEventListExport : public virtual IDVRInterface {
  public:
    // Returns an EExportResult; other values are failures.
    virtual int Export(CString path, std::vector<SSearchEventDataIo>* records) = 0;
};

enum class EExportResult : int {
    Written = 0,
    NoSpreadsheetProgram = 2,
    FileExists = 80,
};

// The playback configuration the operator confirms before a day plays.
struct SPlaybackConfig {
    std::vector<int> channels;
    int downloadMode = 0;      // 1 whole day, 0 quarter-hour slots
    int downloadBlackBox = 0;  // non-zero: the black-box data is wanted
};

inline constexpr int kDownloadWholeDay = 1;
inline constexpr int kDownloadQuarterHours = 0;

// The dialog "CKzDlgDvrPlaybackConfig".
class IKzDlgDvrPlaybackConfig : public virtual IDVRInterface {
  public:
    // Modal; 1 when the operator confirmed, and then the record is filled.
    virtual int ShowConfig(int channelCount, int haveBlackBox, int askBlackBox, int support,
                           SPlaybackConfig* config) = 0;
    // Fills the record with what the dialog would offer, without showing it.
    virtual void FillConfig(int channelCount, int haveBlackBox, int askBlackBox, int support,
                            SPlaybackConfig* config) = 0;
};
