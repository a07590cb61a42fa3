#include "tests/host/tools/tool_fixture.h"

#include "host/tools/support/stand_in_failure.h"
#include "host/tools/support/tool_files.h"
#include "platform/window/win32.h"
#include "tests/support/temp_files.h"

namespace {

constexpr DWORD kToolTimeoutMs = 60000;

}  // namespace

void ToolFixture::SetUp() {
    char temp[MAX_PATH] = {};
    GetTempPathA(sizeof temp, temp);
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    m_scratch = tool_files::WithBackslash(std::string(temp) + "kz_tools_" + test->test_suite_name() + "_" +
                                          test->name() + "_" + std::to_string(GetCurrentProcessId()));
    test_support::RemoveFolderTree(m_scratch);
    ASSERT_TRUE(tool_files::CreateFolders(m_scratch));
    SetEnvironmentVariableA(kSiblingFailVariable, nullptr);
}

void ToolFixture::TearDown() {
    SetEnvironmentVariableA(kSiblingFailVariable, nullptr);
    test_support::RemoveFolderTree(m_scratch);
}

std::string ToolFixture::ProgramFolder() {
    char path[MAX_PATH * 4] = {};
    GetModuleFileNameA(nullptr, path, sizeof path);
    return tool_files::FolderOf(path);
}

int ToolFixture::RunTool(const std::string& program, const std::string& parameters) {
    std::string commandLine = "\"" + program + "\" " + parameters;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        return -1;
    }
    DWORD exitCode = static_cast<DWORD>(-1);
    if (WaitForSingleObject(process.hProcess, kToolTimeoutMs) == WAIT_OBJECT_0) {
        GetExitCodeProcess(process.hProcess, &exitCode);
    } else {
        TerminateProcess(process.hProcess, static_cast<UINT>(-1));
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(exitCode);
}

void ToolFixture::MakeToolsFail(const char* names) {
    SetEnvironmentVariableA(kSiblingFailVariable, names);
}

void ToolFixture::WriteFile(const std::string& path, const std::string& bytes) {
    ASSERT_TRUE(tool_files::CreateFolders(tool_files::FolderOf(path)));
    ASSERT_TRUE(tool_files::WriteWholeFile(path, bytes)) << path;
}

std::string ToolFixture::ReadFile(const std::string& path) {
    std::string bytes;
    tool_files::ReadWholeFile(path, bytes);
    return bytes;
}

bool ToolFixture::Exists(const std::string& path) {
    return tool_files::IsFile(path);
}

std::vector<std::string> ToolFixture::FilesBelow(const std::string& folder) {
    std::vector<std::string> names;
    for (const tool_files::SFoundFile& file : tool_files::ListFiles(folder)) {
        names.push_back(file.relativePath);
    }
    return names;
}
