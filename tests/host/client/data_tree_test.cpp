#include <gtest/gtest.h>

#include <vector>

#include "host/client/kz_data_tree_view.h"
#include "platform/data/kz_data_info.h"

namespace {

struct SSelection {
    CString node;
    int type = 0;
};

struct SMenuCommand {
    int item = 0;
    CString node;
    CString command;
};

class CRecordingTreeObserver : public IKzDataTree_Observer {
  public:
    void OnSelectItem(CString nodeName, int nodeType) override { selections.push_back({nodeName, nodeType}); }
    void OnMenuCommand(int item, int, int, CString nodeName, CString command) override {
        commands.push_back({item, nodeName, command});
    }
    std::vector<SSelection> selections;
    std::vector<SMenuCommand> commands;
};

// Two recorders in the shared data's device table, shown in a tree inside a window of the test's own.
class ClientDeviceTree : public ::testing::Test {
  protected:
    void SetUp() override {
        CDataDeviceInfo& devices = CKzDataInfo::GetData()->GetDevices();
        for (const char* key : {"bus-1", "train-1"}) {
            devices.DeleteData(key);
            SDataDeviceInfo device;
            device.m_key = key;
            device.m_name = key;
            device.m_dataType = KzData_Device;
            devices.AddData(device);
        }
        ASSERT_TRUE(m_parent.CreateEx(0, nullptr, "tree test", WS_OVERLAPPEDWINDOW, 0, 0, 300, 400, nullptr,
                                      nullptr));
        ASSERT_TRUE(m_tree.Create(&m_parent, RECT{0, 0, 300, 400}, 1));
        m_tree.LoadDevices(*CKzDataInfo::GetData());
        m_tree.AddObserver(&m_observer);
    }
    void TearDown() override {
        CKzDataInfo::GetData()->GetDevices().DeleteData("bus-1");
        CKzDataInfo::GetData()->GetDevices().DeleteData("train-1");
    }

    CWnd m_parent;
    CKzDataTreeView m_tree;
    CRecordingTreeObserver m_observer;
};

TEST_F(ClientDeviceTree, AnOperatorsPickIsToldOnceWithTheRecordersKeyAndType) {
    m_tree.AddObserver(&m_observer);  // a second registration is no second notification
    ASSERT_TRUE(m_tree.SelectByKey("train-1"));
    ASSERT_EQ(m_observer.selections.size(), 1u);
    EXPECT_EQ(m_observer.selections[0].node, "train-1");
    EXPECT_EQ(m_observer.selections[0].type, KzData_Device);
    EXPECT_EQ(m_tree.GetSelectedKey(), "train-1");

    // Picking the selected recorder again is a new request of the operator's.
    ASSERT_TRUE(m_tree.SelectByKey("train-1"));
    EXPECT_EQ(m_observer.selections.size(), 2u);
    EXPECT_FALSE(m_tree.SelectByKey("no-such-recorder"));
    EXPECT_EQ(m_observer.selections.size(), 2u);
}

TEST_F(ClientDeviceTree, WhatThePageSelectsOrReloadsIsShownWithoutTellingThePage) {
    m_tree.SetSelection(KzData_Device, "bus-1", 0);
    EXPECT_EQ(m_tree.GetSelectedKey(), "bus-1");
    m_tree.RefreshFirst();
    EXPECT_EQ(m_tree.GetSelectedKey(), "bus-1");
    m_tree.LoadDevices(*CKzDataInfo::GetData());
    EXPECT_TRUE(m_observer.selections.empty());
}

TEST_F(ClientDeviceTree, AMenuCommandCarriesTheNodeAndTheCommandOfItsItem) {
    m_tree.SetMenuItems({{"Dvr_SearchSubCode", "Search sub stream"}});
    m_tree.RunMenuItem(0);  // nothing selected: nothing to run it on
    EXPECT_TRUE(m_observer.commands.empty());

    m_tree.SelectByKey("bus-1");
    m_tree.RunMenuItem(0);
    m_tree.RunMenuItem(1);  // no such item
    ASSERT_EQ(m_observer.commands.size(), 1u);
    EXPECT_EQ(m_observer.commands[0].item, 0);
    EXPECT_EQ(m_observer.commands[0].node, "bus-1");
    EXPECT_EQ(m_observer.commands[0].command, "Dvr_SearchSubCode");
}

}  // namespace
