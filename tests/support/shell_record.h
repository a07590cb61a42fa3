#pragma once
// While one of these lives, the data library notes the folders and files that the program asks the
// shell to show, in place of opening shell windows that would outlive the test.

#include <string>
#include <vector>

#include "platform/window/win32.h"
#include "tests/support/temp_files.h"

namespace test_support {

class CShellRecord {
  public:
    CShellRecord() : m_path(MakeTempFolder("shell-record") + "shown.txt") {
        DeleteFileA(m_path.c_str());
        SetEnvironmentVariableA(kVariable, m_path.c_str());
    }
    ~CShellRecord() {
        SetEnvironmentVariableA(kVariable, nullptr);
        DeleteFileA(m_path.c_str());
    }
    CShellRecord(const CShellRecord&) = delete;
    CShellRecord& operator=(const CShellRecord&) = delete;

    // Every path shown so far, in order.
    std::vector<std::string> Shown() const {
        std::vector<std::string> paths;
        const std::string text = ReadTextFile(m_path);
        for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos;
             start = end + 2) {
            paths.push_back(text.substr(start, end - start));
        }
        return paths;
    }

  private:
    static constexpr char kVariable[] = "KZ_SHELL_RECORD";
    std::string m_path;
};

}  // namespace test_support
