/*
 * Checks how zip archives are unpacked into a search source and how a queued download copies
 * recordings. The archive tests write a zip under the temp folder, open it through m_search, then
 * compare the return value, the folder handed back and what lies on disk. The download tests queue
 * ranges on an item taken from the manager, wait until it is idle and read the outcome from the
 * done value of its jobs. Both fixtures first delete their own folder under tests, so files left
 * by an earlier run cannot decide a result.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "host/data/file_text.h"
#include "host/data/search_source.h"
#include "host/data/stand_in_settings.h"
#include "host/data/zip_archive.h"
#include "platform/data/data_environment.h"
#include "platform/data/download_item.h"
#include "platform/data/kz_data_info.h"
#include "platform/data/kz_search_day.h"
#include "platform/data/system_api.h"
#include "tests/support/worker_thread.h"

namespace {

// Channel 0 has recordings at 08:00 and 09:00, channel 1 only at 08:00. A request for channel 1
// from 08:05 to 08:10 therefore matches exactly one of the three rows, which is the count the copy
// test expects.
const std::string kFiles =
    "Channel,Start,End,Type,Size,File;\r\n"
    "0,2024-05-06 08:00:00,2024-05-06 08:15:00,0,1000,;\r\n"
    "1,2024-05-06 08:00:00,2024-05-06 08:15:00,1,1000,;\r\n"
    "0,2024-05-06 09:00:00,2024-05-06 09:15:00,0,1000,;\r\n";

class Archives : public ::testing::Test {
  protected:
    void SetUp() override {
        m_root = CDataEnvironment::GetData()->GetPathTemp() + "tests\\archives\\";
        CFSystemApi::DirDelete(m_root);
        ASSERT_EQ(CFSystemApi::DirCreate(m_root), 1);
    }
    // Leaves the archive on disk under m_root and also returns its bytes, so a caller can open it
    // by name or build a damaged variant. The checks are EXPECT because ASSERT does not compile in
    // a function that returns a value. device.ini has to stay the first entry: the damage test
    // counts its offsets from that name.
    std::string GoodArchive(const char* name) {
        const CString path = m_root + name;
        EXPECT_TRUE(zip_archive::Write(path, {{"device.ini", "[Device]\r\nCodeType=4\r\n"},
                                              {"2024-05-06/files.txt", kFiles},
                                              {"2024-05-07/files.txt", kFiles}}));
        std::string bytes;
        EXPECT_TRUE(data_files::ReadAll(path, bytes));
        return bytes;
    }
    CString m_root;
    CKzSearchDay m_search;
};

TEST_F(Archives, AnArchiveOfDaysBecomesTheSearchSource) {
    GoodArchive("days.zip");
    CString folder;
    ASSERT_EQ(m_search.SearchOpenFileZip(m_root + "days.zip", folder), 1);
    EXPECT_EQ(folder, CDataEnvironment::GetData()->GetPathTemp() + "Archives\\days\\");
    EXPECT_EQ(GetSearchSourcePath(), folder);
    ASSERT_EQ(m_search.SearchDay(-1, -1)->size(), 2u);
    EXPECT_EQ(m_search.GetCodeType(), 4);

    // A recorder's folder packed with its name finds its days one folder down.
    ASSERT_TRUE(zip_archive::Write(m_root + "named.zip", {{"bus/2024-05-06/files.txt", kFiles}}));
    ASSERT_EQ(m_search.SearchOpenFileZip(m_root + "named.zip", folder), 1);
    EXPECT_EQ(folder, CDataEnvironment::GetData()->GetPathTemp() + "Archives\\named\\bus\\");
    EXPECT_EQ(m_search.SearchDay(-1, -1)->size(), 1u);
}

// Names that lose everything but dots once the extension goes: their folder must still be one of their own.
TEST_F(Archives, AnArchiveNamedOfDotsUnpacksIntoAFolderOfItsOwn) {
    const CString temp = CDataEnvironment::GetData()->GetPathTemp();
    GoodArchive("days.zip");
    CString earlier;
    ASSERT_EQ(m_search.SearchOpenFileZip(m_root + "days.zip", earlier), 1);
    // Cut at the extension, "...zip" would become "..", which is the temp folder, and "..zip"
    // would become ".", which is Archives itself. One marker lies in each of these folders and one
    // in the folder of an archive opened earlier, so clearing the wrong folder shows up as a lost
    // file.
    const CString kept[] = {temp + "kept.txt", temp + "Archives\\kept.txt", earlier + "kept.txt"};
    for (const CString& file : kept) {
        ASSERT_TRUE(data_files::WriteAll(file, "x"));
    }
    // These names keep their extension in the folder name, unlike days.zip, which unpacks into
    // Archives\days. The third case is there because Windows drops trailing spaces and dots, so ".
    // " would again mean the folder itself.
    const std::pair<const char*, const char*> cases[] = {
        {"...zip", "Archives\\...zip\\"}, {"..zip", "Archives\\..zip\\"}, {". .zip", "Archives\\. .zip\\"}};
    for (const auto& [name, unpacked] : cases) {
        GoodArchive(name);
        CString folder;
        ASSERT_EQ(m_search.SearchOpenFileZip(m_root + name, folder), 1) << name;
        EXPECT_EQ(folder, temp + unpacked) << name;
        EXPECT_EQ(m_search.SearchDay(-1, -1)->size(), 2u) << name;
        for (const CString& file : kept) {
            EXPECT_EQ(CFSystemApi::FileExists(file), 1) << name << ": " << file.GetString();
        }
    }
}

// "誠" ends in the byte 0x5C, a backslash's: the archive and the recorder named with it are found whole.
TEST_F(Archives, ANameEndingInATrailByteOfABackslashIsUnpackedWhole) {
    const CString name = "Bus誠";
    // The name is used for the archive, for the folder packed in it and at the end of a file name,
    // so both cutting and joining of paths meet the trail byte.
    ASSERT_TRUE(
        zip_archive::Write(m_root + name + ".zip", {{std::string(name) + "/2024-05-06/files.txt", kFiles},
                                                    {std::string(name) + "/notes" + name.GetString(), "x"}}));
    CString folder;
    ASSERT_EQ(m_search.SearchOpenFileZip(m_root + name + ".zip", folder), 1);
    // The name appears twice: first as the folder made for the archive, then as the recorder's
    // folder packed inside it.
    EXPECT_EQ(folder, CDataEnvironment::GetData()->GetPathTemp() + "Archives\\" + name + "\\" + name + "\\");
    EXPECT_EQ(m_search.SearchDay(-1, -1)->size(), 1u);
    EXPECT_EQ(CFSystemApi::FileExists(folder + "notes" + name), 1);
}

TEST_F(Archives, DamagedOrEscapingArchivesAreRefusedAndWriteNothingOutside) {
    const std::string good = GoodArchive("good.zip");
    std::string flipped = good;
    // The compressed bytes of the first entry start after its 30-byte header and its 10-byte name.
    for (size_t i = 42; i < 52; ++i) {
        // XOR with a nonzero value is certain to change each of the ten bytes. The data starts at
        // offset 40, so the headers stay whole and only the content is wrong.
        flipped[i] = static_cast<char>(flipped[i] ^ 0x5A);
    }
    struct Case {
        const char* name;
        // Writes the archive to the given path and tells whether that worked, so a failed
        // preparation stops the test instead of passing for a refused archive.
        std::function<bool(const CString&)> make;
    };
    const auto bytes = [](std::string content) {
        return [content](const CString& path) { return data_files::WriteAll(path, content); };
    };
    // A valid day goes in first, so the second entry's name is the only ground for refusal, and
    // the valid entry must not stay behind either.
    const auto entry = [](std::string name) {
        return [name](const CString& path) {
            return zip_archive::Write(path, {{"2024-05-06/files.txt", kFiles}, {name, "x"}});
        };
    };
    // Seen from Archives\case, "../" leads to Archives\escaped.txt; "a/b/../../../" goes two
    // levels down and three up and ends in the same place. The loop looks there and in the temp
    // folder one level higher.
    const Case cases[] = {
        {"empty", bytes("")},
        {"not a zip", bytes("PK\x03\x04 and then nothing that an archive has")},
        {"cut short", bytes(good.substr(0, good.size() / 2))},
        {"without its directory end", bytes(good.substr(0, good.size() - 10))},
        {"damaged data", bytes(flipped)},
        {"parent folder", entry("../escaped.txt")},
        {"parent folder with backslashes", entry("2024-05-06\\..\\..\\escaped.txt")},
        {"parent folder deep inside", entry("a/b/../../../escaped.txt")},
        {"absolute", entry("/escaped.txt")},
        {"absolute with backslash", entry("\\escaped.txt")},
        {"drive", entry("C:escaped.txt")},
    };
    for (const Case& c : cases) {
        const CString path = m_root + "case.zip";
        ASSERT_TRUE(c.make(path)) << c.name;
        // Filled beforehand, so that an empty value afterwards proves the failed call cleared it.
        CString folder = "unchanged";
        EXPECT_EQ(m_search.SearchOpenFileZip(path, folder), 0) << c.name;
        EXPECT_TRUE(folder.IsEmpty()) << c.name;
        EXPECT_EQ(CFSystemApi::FileExists(CDataEnvironment::GetData()->GetPathTemp() + "escaped.txt"), 0)
            << c.name;
        EXPECT_EQ(
            CFSystemApi::FileExists(CDataEnvironment::GetData()->GetPathTemp() + "Archives\\escaped.txt"), 0)
            << c.name;
        EXPECT_EQ(CFSystemApi::DirExists(CDataEnvironment::GetData()->GetPathTemp() + "Archives\\case\\"), 0)
            << c.name;
    }
    CString folder;
    EXPECT_EQ(m_search.SearchOpenFileZip(m_root + "missing.zip", folder), 0);
    EXPECT_EQ(m_search.SearchOpenFileZip(nullptr, folder), 0);
}

// A recorder whose day the download copies from.
class RecorderDownload : public ::testing::Test {
  protected:
    void SetUp() override {
        m_root = CDataEnvironment::GetData()->GetPathTemp() + "tests\\download\\";
        CFSystemApi::DirDelete(m_root);
        ASSERT_EQ(CFSystemApi::DirCreate(m_root + "recorder\\2024-05-06\\"), 1);
        ASSERT_TRUE(data_files::WriteAll(m_root + "recorder\\2024-05-06\\files.txt", kFiles));
        SetDataStandInSettings({});
        int created = 0;
        CKzDownloadItemManager* manager = CKzDownloadItemManager::GetData();
        // Each test asks for the same key, so the item may still hold jobs of an earlier test.
        // That is why results are read from the end of the job list.
        const int index = manager->GetDownloadDvr("download-test", "Recorder", 2, &created);
        ASSERT_GE(index, 0);
        m_item = manager->GetDownloadItem(index);
        EXPECT_EQ(manager->GetDownloadDvr("download-test", "Recorder", 2, &created), index);
        EXPECT_EQ(created, 0);
    }
    void TearDown() override { SetDataStandInSettings({}); }

    // A return of 1 only means that the range was queued; how it ended is known after WaitIdle.
    // The copy goes into a day folder below the target, so "out" yields out\2024-05-06\.
    int Add(const char* folder) {
        return m_item->Add(COleDateTime(2024, 5, 6, 8, 5, 0), COleDateTime(2024, 5, 6, 8, 10, 0), {1},
                           m_root + "recorder\\2024-05-06\\", m_root + folder);
    }
    CString m_root;
    CKzDownloadItem* m_item = nullptr;
};

TEST_F(RecorderDownload, CopiesTheChosenChannelsOfTheRangeOrFails) {
    ASSERT_EQ(Add("out"), 1);
    ASSERT_TRUE(m_item->WaitIdle(10000));
    EXPECT_EQ(m_item->GetJobs().back().done, 1);
    CStringSplit copied;
    std::string text;
    ASSERT_TRUE(data_files::ReadAll(m_root + "out\\2024-05-06\\files.txt", text));
    copied.Init(text.c_str());
    ASSERT_EQ(copied.GetRowCount(), 1);
    EXPECT_EQ(copied.GetData(0, "Channel", ""), "1");

    // The first setting is a delay in milliseconds, the second makes the download fail. A failed
    // job must leave no day folder behind.
    SetDataStandInSettings({0, 1});
    ASSERT_EQ(Add("failed"), 1);
    ASSERT_TRUE(m_item->WaitIdle(10000));
    EXPECT_EQ(m_item->GetJobs().back().done, -1);
    EXPECT_EQ(CFSystemApi::DirExists(m_root + "failed\\2024-05-06\\"), 0);
}

TEST_F(RecorderDownload, ASlowDownloadIsInterruptedFromAnotherThread) {
    // The delay of 60 seconds is far longer than the 10 seconds waited below, so that wait can
    // only succeed if Stop cuts the job short.
    SetDataStandInSettings({60000, 0});
    ASSERT_EQ(Add("slow"), 1);
    ASSERT_EQ(Add("queued"), 1);
    // A timeout of zero merely asks: the work must still be pending when the stopper starts.
    EXPECT_FALSE(m_item->WaitIdle(0));
    test_support::WorkerThread stopper([&] { m_item->Stop(); });
    stopper.join();
    ASSERT_TRUE(m_item->WaitIdle(10000));
    const std::vector<SKzDownloadJob> jobs = m_item->GetJobs();
    ASSERT_GE(jobs.size(), 2u);
    // The last two jobs are "slow" and "queued", in the order they were added. One stop ends both
    // the running job and the one waiting behind it.
    EXPECT_EQ(jobs[jobs.size() - 2].done, -2);
    EXPECT_EQ(jobs.back().done, -2);
    EXPECT_EQ(CFSystemApi::DirExists(m_root + "slow\\2024-05-06\\"), 0);

    // The item takes new ranges after a stop.
    SetDataStandInSettings({});
    ASSERT_EQ(Add("after"), 1);
    ASSERT_TRUE(m_item->WaitIdle(10000));
    EXPECT_EQ(m_item->GetJobs().back().done, 1);
}

}  // namespace
