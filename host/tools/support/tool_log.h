#pragma once
// The plain-text record a sibling tool keeps of every run: what it was given and what it did, one line
// each, appended, so that a run can be checked afterwards by a person or a test.
#include <string>

class CToolLog {
  public:
    // path: the log file; lines are appended, the file is created when missing.
    explicit CToolLog(std::string path) : m_path(std::move(path)) {}

    const std::string& Path() const { return m_path; }
    // Writes one line, prefixed with the local time; false when the file cannot be written.
    bool Write(const std::string& line) const;

  private:
    std::string m_path;
};
