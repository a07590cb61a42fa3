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
        CKzDataInfo* data = CKzDataInfo::GetData();
        data->GetDevices().DeleteData("bus-1");
        data->GetDevices().DeleteData("train-1");
        for (const char* key : {"fleet", "city", "orphans-parent"}) {
            data->GetGroups().DeleteData(key);
        }
        for (const char* key : {"car-bus-1", "car-spare"}) {
            data->GetCars().DeleteData(key);
        }
        data->GetFileDvrGroups().DeleteData("D:\\Clips");
        data->GetFileDvrItems().DeleteData("clips-bus-1");
    }

    // A fleet with a sub-group "city" holding the bus's vehicle; the train belongs to a group the table
    // does not have; a vehicle without a recorder; a recording folder with the bus's clips in it.
    static void AddFleet() {
        CKzDataInfo* data = CKzDataInfo::GetData();
        const auto group = [&](const char* key, const char* name, const char* parent) {
            SDataGroupInfo record;
            record.m_key = key;
            record.m_name = name;
            record.m_parentKey = parent;
            record.m_dataType = KzData_Group;
            data->GetGroups().AddData(record);
        };
        group("city", "City lines", "fleet");  // before its parent: the order of the table is free
        group("fleet", "Fleet", "");
        data->GetDevices().GetData("bus-1")->m_groupKey = "city";
        data->GetDevices().GetData("train-1")->m_groupKey = "no-such-group";
        const auto car = [&](const char* key, const char* name, const char* device) {
            SDataCarInfo record;
            record.m_key = key;
            record.m_name = name;
            record.m_deviceKey = device;
            record.m_dataType = KzData_Car;
            data->GetCars().AddData(record);
        };
        car("car-bus-1", "B 1", "bus-1");
        car("car-spare", "Spare", "");
        SDataFileDvrGroup folder;
        folder.m_key = "D:\\Clips";
        folder.m_name = "Clips";
        folder.m_dataType = KzData_FileDvrGroup;
        data->GetFileDvrGroups().AddData(folder);
        SDataFileDvrGroupItem item;
        item.m_key = "clips-bus-1";
        item.m_name = "bus-1 clips";
        item.m_groupKey = folder.m_key;
        item.m_dataType = KzData_FileDvrItem;
        data->GetFileDvrItems().AddData(item);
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

TEST_F(ClientDeviceTree, GroupsHoldTheirVehiclesWhichHoldTheirRecorders) {
    AddFleet();
    m_tree.LoadDevices(*CKzDataInfo::GetData());
    struct SPlace {
        const char* key;
        int type;
        const char* text;
        int parentType;
        const char* parentKey;
    };
    const SPlace places[] = {
        {"fleet", KzData_Group, "Fleet", KzData_None, ""},
        {"city", KzData_Group, "City lines", KzData_Group, "fleet"},
        {"car-bus-1", KzData_Car, "B 1", KzData_Group, "city"},
        {"bus-1", KzData_Device, "bus-1", KzData_Car, "car-bus-1"},
        {"train-1", KzData_Device, "train-1", KzData_None, ""},
        {"car-spare", KzData_Car, "Spare", KzData_None, ""},
        {"D:\\Clips", KzData_FileDvrGroup, "Clips", KzData_None, ""},
        {"clips-bus-1", KzData_FileDvrItem, "bus-1 clips", KzData_FileDvrGroup, "D:\\Clips"},
    };
    for (const SPlace& place : places) {
        SCOPED_TRACE(place.key);
        int parentType = -1;
        CString parentKey;
        ASSERT_TRUE(m_tree.GetParentOf(place.key, place.type, parentType, parentKey));
        EXPECT_EQ(m_tree.GetNodeText(place.key, place.type), place.text);
        EXPECT_EQ(parentType, place.parentType);
        EXPECT_EQ(parentKey, place.parentKey);
    }

    // A recorder is picked by its key under its vehicle; a vehicle by its own key, and the page hears the
    // vehicle's type, standing for its recorder.
    ASSERT_TRUE(m_tree.SelectByKey("bus-1"));
    ASSERT_TRUE(m_tree.SelectByKey("car-bus-1"));
    ASSERT_EQ(m_observer.selections.size(), 2u);
    EXPECT_EQ(m_observer.selections[0].type, KzData_Device);
    EXPECT_EQ(m_observer.selections[1].node, "car-bus-1");
    EXPECT_EQ(m_observer.selections[1].type, KzData_Car);
    // A group is nothing to play.
    EXPECT_FALSE(m_tree.SelectByKey("fleet"));

    // The page's choice of the vehicle node is shown, and kept over a reload.
    m_tree.SetSelection(KzData_Car, "car-bus-1", 1);
    m_tree.RefreshFirst();
    EXPECT_EQ(m_tree.GetSelectedKey(), "car-bus-1");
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
