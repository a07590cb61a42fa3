#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/model/ref_ptr.h"
#include "frame/theme_text.h"
#include "host/theme/theme_setup.h"
#include "platform/data/data_environment.h"
#include "platform/theme/button_lists.h"
#include "platform/theme/theme_controls.h"
#include "platform/theme/theme_events.h"
#include "platform/theme/theme_manager.h"
#include "playback/clip/kz_dlg_config_qrt.h"
#include "tests/playback/support/message_answerer.h"
#include "tests/support/program_folder.h"
#include "tests/support/temp_files.h"

namespace {

using test_support::ProgramFolder;

// The module registers it in its own list; the test opens it the same way, by name.
IDVRClassObjectImp<CKzDlgConfigQrt> g_segmentDialog("CKzDlgConfigQrt", "0");

int CountOf(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

void Click(IThemeElement* dialog, const char* name) {
    CThemeEventButton click;
    click.SetName(name);
    dialog->OnEvent(&click);
}

SKzSearchFile Recording(int channel, int hour, const std::string& path) {
    SKzSearchFile file;
    file.m_channel = channel;
    file.m_start = COleDateTime(2024, 5, 6, hour, 0, 0);
    file.m_end = COleDateTime(2024, 5, 6, hour, 10, 0);
    file.m_path = path.c_str();
    return file;
}

// Opened by class name as its opener does, over four channels of the files, and shown.
TRefPtr<IThemeControl> OpenDialog(std::vector<SKzSearchFile>& files) {
    TRefPtr<IThemeControl> window = TRefPtr<IThemeControl>::Adopt(
        CThemeManager::GetThemeManger()->InstanceThemeWindow("CKzDlgConfigQrt"));
    if (auto* dialog = dynamic_cast<CKzDlgConfigQrt*>(window.Get())) {
        dialog->SetRecordedFiles(&files, 4);
        dialog->Show();
    }
    return window;
}

// The dialog opened by class name over the program folder's markup and the real segment library.
TEST(SegmentDialog, HandsEachTickedSegmentOfTheChosenChannelToTheLibraryOnce) {
    theme_setup::SetResourcesFolder(test_support::ProgramThemeFolder());
    const std::string folder = test_support::MakeTempFolder("segment-dialog");
    SDataEnvironmentPaths paths;
    paths.user = (folder + "user\\").c_str();
    CDataEnvironment::GetData()->Configure(paths);
    std::vector<SKzSearchFile> files;
    for (int i = 0; i < 6; ++i) {
        const std::string path = folder + "segment" + std::to_string(i) + ".264";
        test_support::WriteTextFile(path, "recording");
        // Channel 5 lies beyond the four offered, channel 200 beyond every channel there can be.
        const int channels[] = {1, 0, 1, 1, 5, 200};
        files.push_back(Recording(channels[i], 8 + i, path));
    }
    const std::string log = ProgramFolder() + "Reelgate.log";
    const std::string logBefore = test_support::ReadTextFile(log);

    const TRefPtr<IThemeControl> window = OpenDialog(files);
    auto* dialog = dynamic_cast<CKzDlgConfigQrt*>(window.Get());
    ASSERT_NE(dialog, nullptr) << theme_setup::LastMarkupError();
    auto* channels = dynamic_cast<IUserRadioButtonList*>(dialog->FindElement("UserRadioButtonList"));
    auto* segments = dynamic_cast<IUserCheckButtonList*>(dialog->FindElement("UserCheckButtonList"));
    auto* address = dynamic_cast<IThemeControlEdit*>(dialog->FindElement("Ip"));
    auto* port = dynamic_cast<IThemeControlEdit*>(dialog->FindElement("Port"));
    ASSERT_TRUE(channels != nullptr && segments != nullptr && address != nullptr && port != nullptr);
    // The first channel with recordings is chosen and its segments are listed.
    EXPECT_EQ(channels->GetCheckedKey(), "C_0000");

    // Each refusal is said in a box and leaves the dialog open.
    playback_test::CMessageAnswerer answerer;
    Click(dialog, "C_0001");
    segments->SetItemCheck("Data_2", 1);
    segments->SetItemCheck("Data_3", 1);
    address->SetEditText("127.0.0.1");
    for (const char* refused : {"0", "x8000", "-80", "65536", "4294975296"}) {
        port->SetEditText(refused);
        Click(dialog, "Ok");
        EXPECT_EQ(dialog->GetDialogResult(), 0) << refused;
    }
    port->SetEditText("8000abc");
    Click(dialog, "Ok");
    EXPECT_EQ(dialog->GetDialogResult(), 1);
    EXPECT_EQ(answerer.Count(), 5);
    CString wrongPort;
    wrongPort.Format("%s: %s", GetThemeText("Sys_DataWrong").GetString(),
                     GetThemeText("Sys_Port").GetString());
    EXPECT_EQ(answerer.Texts(), std::vector<std::string>(5, wrongPort.GetString()));

    // The library's record lives in the program folder and keeps the calls of earlier runs.
    const std::string calls = test_support::ReadTextFile(log).substr(logBefore.size());
    EXPECT_EQ(CountOf(calls, folder), 2);
    EXPECT_EQ(CountOf(calls, folder + "segment2.264; ip=127.0.0.1; port=8000; accepted"), 1);
    EXPECT_EQ(CountOf(calls, folder + "segment3.264; ip=127.0.0.1; port=8000; accepted"), 1);
    EXPECT_EQ(CDataEnvironment::GetData()->GetIniData("Wmt", "Port", 0), 8000);
    dialog->DestroyElement();
}

// A library of the same name found elsewhere on the search path is not the client's: nothing is handed
// to it, and the operator is told.
TEST(SegmentDialog, UsesOnlyTheLibraryOfTheProgramFolder) {
    theme_setup::SetResourcesFolder(test_support::ProgramThemeFolder());
    const std::string folder = test_support::MakeTempFolder("segment-library");
    const std::string library = ProgramFolder() + "Reelgate.dll";
    const std::string elsewhere = folder + "Reelgate.dll";
    DeleteFileA(elsewhere.c_str());
    ASSERT_NE(MoveFileA(library.c_str(), elsewhere.c_str()), 0);
    SetDllDirectoryA(folder.c_str());
    const std::string recording = folder + "segment.264";
    test_support::WriteTextFile(recording, "recording");
    std::vector<SKzSearchFile> files{Recording(0, 8, recording)};
    const std::string log = folder + "Reelgate.log";
    {
        const TRefPtr<IThemeControl> window = OpenDialog(files);
        auto* dialog = dynamic_cast<CKzDlgConfigQrt*>(window.Get());
        ASSERT_NE(dialog, nullptr) << theme_setup::LastMarkupError();
        dynamic_cast<IUserCheckButtonList*>(dialog->FindElement("UserCheckButtonList"))
            ->SetItemCheck("Data_0", 1);
        dynamic_cast<IThemeControlEdit*>(dialog->FindElement("Ip"))->SetEditText("127.0.0.1");
        dynamic_cast<IThemeControlEdit*>(dialog->FindElement("Port"))->SetEditText("8000");
        playback_test::CMessageAnswerer answerer;
        Click(dialog, "Ok");
        EXPECT_EQ(dialog->GetDialogResult(), 0);
        EXPECT_EQ(answerer.Texts(), std::vector<std::string>{GetThemeText("Sys_OperationFaild").GetString()});
        dialog->DestroyElement();
    }
    SetDllDirectoryA(nullptr);
    MoveFileA(elsewhere.c_str(), library.c_str());
    EXPECT_EQ(test_support::ReadTextFile(ProgramFolder() + "Reelgate.log").find(recording),
              std::string::npos);
    EXPECT_EQ(test_support::ReadTextFile(log).find(recording), std::string::npos);
}

}  // namespace
