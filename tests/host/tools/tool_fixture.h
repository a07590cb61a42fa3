#pragma once
// Runs the built sibling tools as processes, in a scratch folder of their own.
#include <gtest/gtest.h>

#include <string>

class ToolFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The folder of the test program, which is the client's program folder, with a final backslash.
    static std::string ProgramFolder();
    // Starts program with the parameter text exactly as given and waits for it; its exit code, or -1.
    static int RunTool(const std::string& program, const std::string& parameters);
    // Makes the stand-in tools fail (names as KZ_SIBLING_FAIL takes them) until the test ends.
    static void MakeToolsFail(const char* names);

    static void WriteFile(const std::string& path, const std::string& bytes);
    static std::string ReadFile(const std::string& path);
    static bool Exists(const std::string& path);
    // Every file below the folder, relative paths, sorted.
    static std::vector<std::string> FilesBelow(const std::string& folder);

    std::string m_scratch;  // this test's own folder, with a final backslash
};
