#pragma once
#include "platform/window/cstring.h"

// One request to the conversion program, which turns the cut files of a folder into AVI files in
// another folder. Held on the stack for one conversion; the controller runs the program and waits
// for its end (CClipToolRun).
class CFileChangeTool {
  public:
    // Below the program folder.
    static constexpr const char* kProgram = "RuraVivuza\\YwFileChange.exe";

    CFileChangeTool() = default;

    // The vehicle is a device name, made safe for its quoted argument here.
    void SetRequest(const CString& source, const CString& destination, const CString& vehicle,
                    const CString& date, int deleteSources);
    void SetShowUi(int show) { m_showUi = show; }
    // The program's command line, in the one order the program reads.
    CString Parameters() const;

  private:
    int m_showUi = 1;
    int m_delete = 0;
    CString m_source;
    CString m_destination;
    CString m_vehicle;
    CString m_date;
    CString m_audio = "8000|16|1";  // rate, bits, channels
    CString m_language = "eng";
    int m_messageWindow = 0;  // nobody to tell
};

// The parameter text of the packaging program for one self-playing package. The package name holds the
// device name only as DeviceFolderName makes it, and the controller refuses a key with ';', so no
// value can add a field.
CString PackageParameters(const CString& key, const CString& recordFolder, const CString& outputFolder,
                          const CString& packageName);
