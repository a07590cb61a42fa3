// The conversion tool, run as the clip controller starts it.
#include <gmock/gmock.h>

#include "host/tools/file_change/conversion_notice.h"
#include "tests/host/tools/tool_fixture.h"
#include "platform/window/win32.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// A device name in double-byte text, with a blank, whose last character ends in the byte of a
// backslash in code page 936: folder and switch value must pass unchanged.
const std::string kVehicle = "京A 12乗";

// Lays out a source and an output folder in the scratch folder and runs the real program on them,
// so each test judges it by its exit code, its files, its log and its message.
class FileChange : public ToolFixture {
  protected:
    // The base goes first because both paths are built on m_scratch. They end in a backslash, as
    // file names are appended to them directly.
    void SetUp() override {
        ToolFixture::SetUp();
        m_source = m_scratch + "YWCLIP-TEMP\\";
        m_output = m_scratch + "Avi\\";
    }

    // The parameter text of the clip controller, with the switches that a case changes.
    std::string Parameters(const std::string& deleteChoice = "Yes", const std::string& window = "0") const {
        // Each folder ends in a backslash right before the closing quote, so the tool has to read
        // \" there as the end of the value and not as an escaped quote. The defaults delete the
        // cut files and name no window to tell.
        return "/src:\"" + m_source + "\" /dest:\"" + m_output + "\" /Vehicle:\"" + kVehicle +
               "\" /Date:2013-06-08 /Ui:Hide" + " /Delete:" + deleteChoice +
               " /Lang:eng /Audio:8000|16|1 /Msgwnd:" + window;
    }

    // Gives the tool's exit code. The tests expect 0 for success, 2 for a command line that is
    // refused and 3 for a conversion that failed.
    int Convert(const std::string& parameters) const {
        return RunTool(ProgramFolder() + "RuraVivuza\\YwFileChange.exe", parameters);
    }

    // Two recordings, with the recorder's table files that a cut writes beside them.
    void CutTwoFiles() {
        // The files lie one level down, in a folder named after the vehicle. Two recordings and
        // two table files make the count of 4 that later tests use to show that nothing was
        // deleted.
        WriteFile(m_source + kVehicle + "\\ch01_080005.264", "first cut");
        WriteFile(m_source + kVehicle + "\\ch02_080005.264", "second cut");
        WriteFile(m_source + kVehicle + "\\device.ini", "[Device]\r\n");
        WriteFile(m_source + kVehicle + "\\files.txt", "Channel,Start,End,Type,Size,File;\r\n");
    }

    std::string m_source;
    std::string m_output;
};

// A window of this thread that catches the tool's finishing message.
class FinishedListener {
  public:
    // A message-only window is never shown and gets no broadcasts, so the tool can reach it only
    // by its handle. Registering the same text gives the same message number in both processes.
    FinishedListener() {
        m_window = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
        m_message = RegisterWindowMessageA(kConversionFinishedMessage);
    }
    ~FinishedListener() { DestroyWindow(m_window); }

    // The handle as a decimal number, the form in which /Msgwnd takes it.
    std::string Number() const { return std::to_string(reinterpret_cast<intptr_t>(m_window)); }
    // The tool posts before it exits, so the message is queued once the process has ended.
    bool Take(MSG& message) const {
        // Doesn't wait: it gives false at once when nothing is queued. The filter leaves other
        // messages alone, and a message that is found is taken off the queue.
        return PeekMessageA(&message, m_window, m_message, m_message, PM_REMOVE) != 0;
    }

  private:
    HWND m_window = nullptr;
    UINT m_message = 0;
};

// The full run: one output for each recording, the recordings gone, the table files left and the
// parameters in the log.
TEST_F(FileChange, WritesOnePlaceholderAviPerCutFileAndDeletesTheCutFiles) {
    CutTwoFiles();
    ASSERT_EQ(Convert(Parameters()), 0);

    EXPECT_THAT(FilesBelow(m_output), ElementsAre("YwFileChange.log", "ch01_080005.avi", "ch02_080005.avi"));
    EXPECT_THAT(FilesBelow(m_source), ElementsAre(kVehicle + "\\device.ini", kVehicle + "\\files.txt"));
    const std::string avi = ReadFile(m_output + "ch01_080005.avi");
    // An AVI file opens with "RIFF", a four-byte size and "AVI ", 12 bytes in all. Stopping here
    // on a shorter file keeps substr(8, 4) from throwing.
    ASSERT_GE(avi.size(), 12u);
    EXPECT_EQ(avi.substr(0, 4), "RIFF");
    EXPECT_EQ(avi.substr(8, 4), "AVI ");
    EXPECT_THAT(avi, HasSubstr("No real video"));
    EXPECT_THAT(avi, HasSubstr(kVehicle + "\\ch01_080005.264"));

    const std::string log = ReadFile(m_output + "YwFileChange.log");
    // The device name must come back byte for byte, with its blank and its last byte that looks
    // like a backslash.
    EXPECT_THAT(log, HasSubstr("/Vehicle:\"" + kVehicle + "\" /Date:2013-06-08"));
    EXPECT_THAT(log, HasSubstr("done: 2 file(s) written"));
}

TEST_F(FileChange, KeepsTheCutFilesAndNeverOverwritesAnEarlierOutput) {
    CutTwoFiles();
    // Takes the name that the first recording would get, so the tool has to move on to
    // ch01_080005_1.avi.
    WriteFile(m_output + "ch01_080005.avi", "an earlier clip");
    ASSERT_EQ(Convert(Parameters("No")), 0);

    EXPECT_EQ(ReadFile(m_output + "ch01_080005.avi"), "an earlier clip");
    EXPECT_TRUE(Exists(m_output + "ch01_080005_1.avi"));
    EXPECT_THAT(FilesBelow(m_source),
                ElementsAre(kVehicle + "\\ch01_080005.264", kVehicle + "\\ch02_080005.264",
                            kVehicle + "\\device.ini", kVehicle + "\\files.txt"));
}

// Each case spoils one thing in a command line that would otherwise do, and must give 2. All run
// on the same cut files, so a single case that converted or deleted something would show in the
// checks after the loop.
TEST_F(FileChange, RefusesMalformedCommandLinesAndWritesNothing) {
    CutTwoFiles();
    const std::string folders = "/src:\"" + m_source + "\" /dest:\"" + m_output + "\" ";
    const std::string rest = " /Lang:eng /Audio:8000|16|1 /Msgwnd:0";
    // folders + good + rest is a complete line; cases that add to it test the extra switch alone,
    // and the others write out the part they change. 2013 is no leap year, which makes 2013-02-29
    // a date of the right form that doesn't exist.
    const std::string good = "/Vehicle:\"B\" /Date:2013-06-08 /Ui:Hide /Delete:Yes";
    const struct {
        const char* what;
        std::string parameters;
    } kCases[] = {
        {"nothing", ""},
        {"a missing switch", folders + "/Vehicle:\"B\" /Date:2013-06-08 /Ui:Hide" + rest},
        {"an unknown switch", folders + good + rest + " /Speed:2"},
        {"a switch twice", folders + good + rest + " /Lang:chs"},
        {"no leading slash", folders + "Vehicle:\"B\" /Date:2013-06-08 /Ui:Hide /Delete:Yes" + rest},
        {"an unterminated quote", folders + "/Date:2013-06-08 /Ui:Hide /Delete:Yes" + rest + " /Vehicle:\"B"},
        {"a day that does not exist",
         folders + "/Vehicle:\"B\" /Date:2013-02-29 /Ui:Hide /Delete:Yes" + rest},
        {"a date of another form", folders + "/Vehicle:\"B\" /Date:20130608 /Ui:Hide /Delete:Yes" + rest},
        {"an unknown window choice",
         folders + "/Vehicle:\"B\" /Date:2013-06-08 /Ui:Maybe /Delete:Yes" + rest},
        {"another letter case", folders + "/Vehicle:\"B\" /Date:2013-06-08 /Ui:Hide /Delete:yes" + rest},
        {"two audio parts", folders + good + " /Lang:eng /Audio:8000|16 /Msgwnd:0"},
        {"a window that is no number", folders + good + " /Lang:eng /Audio:8000|16|1 /Msgwnd:x1"},
        {"an empty source", "/src:\"\" /dest:\"" + m_output + "\" " + good + rest},
    };
    for (const auto& malformed : kCases) {
        EXPECT_EQ(Convert(malformed.parameters), 2) << malformed.what;
    }
    EXPECT_FALSE(Exists(m_output + "ch01_080005.avi"));
    // Still four, although most of the cases ask for deletion.
    EXPECT_EQ(FilesBelow(m_source).size(), 4u);
}

TEST_F(FileChange, TellsTheMessageWindowHowManyFilesItWrote) {
    CutTwoFiles();
    const FinishedListener listener;
    // The listener must exist before the tool starts, because its handle is part of the command
    // line.
    ASSERT_EQ(Convert(Parameters("Yes", listener.Number())), 0);

    MSG message{};
    ASSERT_TRUE(listener.Take(message));
    // The first parameter carries the number of files written, the second whether the run
    // succeeded.
    EXPECT_EQ(message.wParam, 2u);
    EXPECT_EQ(message.lParam, kConversionSucceeded);
}

TEST_F(FileChange, FailsWhenToldToAndKeepsTheCutFiles) {
    CutTwoFiles();
    MakeToolsFail("wrapo, ywfilechange");
    const FinishedListener listener;
    // Exit code 3 sets this apart from a refused command line: the parameters are good and the
    // conversion itself fails.
    EXPECT_EQ(Convert(Parameters("Yes", listener.Number())), 3);

    EXPECT_THAT(FilesBelow(m_output), ElementsAre("YwFileChange.log"));
    // The recordings stay although /Delete:Yes was given, so deletion depends on a successful
    // conversion.
    EXPECT_EQ(FilesBelow(m_source).size(), 4u);
    EXPECT_THAT(ReadFile(m_output + "YwFileChange.log"), HasSubstr("failed: told to fail"));
    MSG message{};
    // The window is told of a failure too, so whoever waits for the message isn't left waiting.
    ASSERT_TRUE(listener.Take(message));
    EXPECT_EQ(message.lParam, kConversionFailed);
}

TEST_F(FileChange, ReportsAFailureWhenThereIsNothingToConvert) {
    // The recorder's table files alone are no recordings.
    WriteFile(m_source + "files.txt", "Channel,Start,End,Type,Size,File;\r\n");
    // A source without recordings is a failure and not a success with 0 files; the log gives the
    // reason and has no "done:" line.
    EXPECT_EQ(Convert(Parameters()), 3);
    EXPECT_THAT(ReadFile(m_output + "YwFileChange.log"), HasSubstr("no cut files"));
    EXPECT_THAT(ReadFile(m_output + "YwFileChange.log"), Not(HasSubstr("done:")));
}

}  // namespace
