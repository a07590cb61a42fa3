#pragma once
// Where the client lives and what the signed-in user has configured. One per process.

#include <atomic>
#include <mutex>

#include "platform/data/ini_file.h"
#include "platform/window/cstring.h"
#include "platform/window/export.h"

// The folders a client hands over at start. An empty text keeps the folder already in use.
struct SDataEnvironmentPaths {
    CString exe;         // the program folder: program.ini, TabData.ini, Data\...
    CString user;        // the signed-in user's folder: the user's configuration, SearchBlackBox.ini
    CString temp;        // scratch files: clips in work, snapshots for the mosaic, unpacked archives
    CString configMain;  // the client's main configuration folder: reports, snapshots
};

class KZ_DATA_API CDataEnvironment {
  public:
    static CDataEnvironment* GetData();

    // Sets the folders (each made to end with a separator and created) and reads the user's
    // configuration anew. Until then the folders lie below the program's own folder.
    void Configure(const SDataEnvironmentPaths& paths);

    CString GetPathExe() const;
    CString GetPathUser() const;
    CString GetPathTemp() const;
    CString GetPathConfigMain() const;
    // The user's configuration file, "User.ini" in the user's folder.
    CString GetPathUserIni() const;

    // The user's configuration; safe from any thread.
    int GetIniData(const char* section, const char* key, int defaultValue) const;
    CString GetIniData(const char* section, const char* key, const char* defaultValue) const;
    int SetIniDataUser(const char* section, const char* key, int value);
    int SetIniDataUser(const char* section, const char* key, const char* value);

    int GetIsProgramExit() const;
    void SetIsProgramExit(int exiting);

  private:
    CDataEnvironment();
    void ApplyPaths(const SDataEnvironmentPaths& paths);

    mutable std::mutex m_lock;
    SDataEnvironmentPaths m_paths;
    CFIniFile m_userIni;
    std::atomic<int> m_programExit{0};
};
