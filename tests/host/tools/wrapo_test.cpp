// The packaging tool, run as the clip controller's worker runs it, and the package it makes.
#include <gmock/gmock.h>

#include "host/tools/packaging/record_package.h"
#include "tests/host/tools/tool_fixture.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

class Wrapo : public ToolFixture {
  protected:
    void SetUp() override {
        ToolFixture::SetUp();
        m_record = m_scratch + "YWCLIP-TEMP\\Bus12\\";
        m_package = m_scratch + "Exe\\Bus12_20130608_080005_081000.exe";
    }

    std::string Parameters(const std::string& key = "secret-key") const {
        return "Key=" + key + ";Record=" + m_record + ";Output=" + m_package + ";";
    }
    static std::string Program() { return ProgramFolder() + "Export\\Wrapo.exe"; }

    void RecordTwoFiles() {
        WriteFile(m_record + "ch01.264", "first channel");
        WriteFile(m_record + "gps\\track.gps", std::string("\x00\x01\x02 track", 9));
    }

    std::string m_record;
    std::string m_package;
};

TEST_F(Wrapo, MakesAPackageThatUnpacksTheRecordedFiles) {
    RecordTwoFiles();
    ASSERT_EQ(RunTool(Program(), Parameters()), 0);
    ASSERT_TRUE(Exists(m_package));

    ASSERT_EQ(RunTool(m_package, ""), 0);
    const std::string unpacked = m_scratch + "Exe\\Bus12_20130608_080005_081000\\";
    EXPECT_THAT(FilesBelow(unpacked), ElementsAre("ch01.264", "gps\\track.gps"));
    EXPECT_EQ(ReadFile(unpacked + "gps\\track.gps"), std::string("\x00\x01\x02 track", 9));
}

TEST_F(Wrapo, RecordsTheRunWithoutThePackageKey) {
    RecordTwoFiles();
    ASSERT_EQ(RunTool(Program(), Parameters("secret-key")), 0);

    const std::string log = ReadFile(m_scratch + "Exe\\Wrapo.log");
    EXPECT_THAT(log, HasSubstr("Record=" + m_record));
    EXPECT_THAT(log, HasSubstr("packed gps\\track.gps"));
    EXPECT_THAT(log, HasSubstr("Key given"));
    EXPECT_THAT(log, Not(HasSubstr("secret-key")));
}

TEST_F(Wrapo, RefusesMalformedParameterTexts) {
    RecordTwoFiles();
    const std::string record = "Record=" + m_record + ";";
    const std::string output = "Output=" + m_package + ";";
    const struct {
        const char* what;
        std::string parameters;
    } kCases[] = {
        {"nothing", ""},
        {"no key field", record + output},
        {"fields out of order", record + "Key=k;" + output},
        {"no final separator", "Key=k;" + record + "Output=" + m_package},
        {"an output that is no program", "Key=k;" + record + "Output=" + m_scratch + "Exe\\clip.zip;"},
        {"an empty record folder name", "Key=k;Record=;" + output},
        {"text after the output", "Key=k;" + record + output + "Extra=1;"},
    };
    for (const auto& malformed : kCases) {
        EXPECT_EQ(RunTool(Program(), malformed.parameters), 2) << malformed.what;
    }
    EXPECT_FALSE(Exists(m_package));
}

TEST_F(Wrapo, FailsWithoutAPackageWhenItCannotPack) {
    const struct {
        const char* what;
        bool recordFiles;
        const char* failingTools;
    } kCases[] = {
        {"no record folder", false, ""},
        {"told to fail", true, "Wrapo"},
    };
    for (const auto& failing : kCases) {
        if (failing.recordFiles) {
            RecordTwoFiles();
        }
        MakeToolsFail(failing.failingTools);
        EXPECT_EQ(RunTool(Program(), Parameters()), 3) << failing.what;
        EXPECT_THAT(FilesBelow(m_scratch + "Exe\\"), ElementsAre("Wrapo.log")) << failing.what;
    }
}

TEST_F(Wrapo, ADamagedPackageWritesNothingOutsideItsFolder) {
    const std::string image = ReadFile(Program());
    const std::string escaping = m_scratch + "Exe\\escaping.exe";
    WriteFile(escaping, BuildPackage(image, {{"..\\outside.txt", "x"}}));
    std::string cutOff = BuildPackage(image, {{"inside.txt", "xyz"}});
    cutOff.erase(image.size() + 10, 2);
    const std::string damaged = m_scratch + "Exe\\damaged.exe";
    WriteFile(damaged, cutOff);

    EXPECT_EQ(RunTool(escaping, ""), 3);
    EXPECT_EQ(RunTool(damaged, ""), 3);
    EXPECT_FALSE(Exists(m_scratch + "Exe\\outside.txt"));
    EXPECT_FALSE(Exists(m_scratch + "Exe\\damaged\\inside.txt"));
}

}  // namespace
