// The segment library, loaded and called as the segment export dialog does.
#include <gmock/gmock.h>

#include "host/tools/segment_export/video_abstract_results.h"
#include "tests/host/tools/tool_fixture.h"
#include "platform/window/win32.h"

using ::testing::HasSubstr;

namespace {

using OpenVideoAbstractFileEntry = int(__cdecl*)(const char*, const char*, int);

class VideoAbstract : public ToolFixture {
  protected:
    void SetUp() override {
        ToolFixture::SetUp();
        m_library = LoadLibraryA("Reelgate.dll");
        ASSERT_NE(m_library, nullptr);
        m_entry = reinterpret_cast<OpenVideoAbstractFileEntry>(
            reinterpret_cast<void*>(GetProcAddress(m_library, "OpenVideoAbstractFile")));
        ASSERT_NE(m_entry, nullptr);
        m_segment = m_scratch + "ch01_080005.264";
        WriteFile(m_segment, "segment");
    }
    void TearDown() override {
        if (m_library != nullptr) {
            FreeLibrary(m_library);
        }
        ToolFixture::TearDown();
    }

    static std::string Log() { return ReadFile(ProgramFolder() + "Reelgate.log"); }

    HMODULE m_library = nullptr;
    OpenVideoAbstractFileEntry m_entry = nullptr;
    std::string m_segment;
};

TEST_F(VideoAbstract, AcceptsASegmentAndRecordsWhatItWasGiven) {
    EXPECT_EQ(m_entry(m_segment.c_str(), "192.168.1.10", 8000), kVideoAbstractAccepted);
    EXPECT_THAT(Log(), HasSubstr("file=" + m_segment + "; ip=192.168.1.10; port=8000; accepted"));
}

TEST_F(VideoAbstract, RefusesWhatItCannotHandOn) {
    const std::string missing = m_scratch + "missing.264";
    const struct {
        const char* what;
        const char* path;
        const char* address;
        int port;
    } kCases[] = {
        {"a missing file", missing.c_str(), "127.0.0.1", 80},
        {"no file", nullptr, "127.0.0.1", 80},
        {"no address", m_segment.c_str(), nullptr, 80},
        {"three parts", m_segment.c_str(), "10.0.1", 80},
        {"a part above 255", m_segment.c_str(), "10.0.1.256", 80},
        {"a name", m_segment.c_str(), "localhost", 80},
        {"an empty part", m_segment.c_str(), "10..1.2", 80},
        {"port 0", m_segment.c_str(), "127.0.0.1", 0},
        {"a port above 65535", m_segment.c_str(), "127.0.0.1", 65536},
    };
    for (const auto& refused : kCases) {
        EXPECT_EQ(m_entry(refused.path, refused.address, refused.port), kVideoAbstractRefused)
            << refused.what;
    }
    EXPECT_THAT(Log(), HasSubstr("ip=10.0.1.256; port=80; refused: not an IPv4 address"));
}

TEST_F(VideoAbstract, FailsWhenToldTo) {
    MakeToolsFail("Reelgate");
    EXPECT_EQ(m_entry(m_segment.c_str(), "127.0.0.1", 9000), kVideoAbstractFailed);
    EXPECT_THAT(Log(), HasSubstr("port=9000; failed: told to fail"));
}

}  // namespace
