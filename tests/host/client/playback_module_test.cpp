/*
 * Loads the playback module from a folder and makes its objects by class name, checking that a
 * failure leaves an error text with the missing name in it.
 */
#include <gtest/gtest.h>

#include <string>

#include "frame/model/dvr_object.h"
#include "host/client/playback_module.h"
#include "tests/support/program_folder.h"
#include "tests/support/temp_files.h"

namespace {

TEST(ClientPlaybackModule, AMissingModuleIsSaidByName) {
    CPlaybackModule module;
    EXPECT_FALSE(module.Load(test_support::MakeTempFolder("client-no-module").c_str()));
    EXPECT_FALSE(module.IsLoaded());
    EXPECT_NE(module.GetError().Find("Kz_Playback.dll"), -1);
    EXPECT_FALSE(module.Create("CKzPlaybackTimer"));
}

TEST(ClientPlaybackModule, TheModulesClassesAreMadeByNameAndAnUnknownOneIsSaidByName) {
    CPlaybackModule module;
    ASSERT_TRUE(module.Load(test_support::ProgramFolder().c_str())) << module.GetError().GetString();
    const TRefPtr<IDVRObject> player = module.Create("CKzPlaybackTimer");
    ASSERT_TRUE(player);
    // One reference means the smart pointer is the sole owner, so the object goes when player
    // does, before module.
    EXPECT_EQ(player->GetRefCount(), 1);
    EXPECT_FALSE(module.Create("NoSuchClass"));
    EXPECT_NE(module.GetError().Find("\"NoSuchClass\""), -1);
}

}  // namespace
