/*
 * Builds a strip of tab pages from a markup file and an INI file of definitions, and checks the
 * pages, the buttons and the tabs it creates in the time-line player. BuildStrip writes both
 * files, loads the markup and then creates the strip over the element tree, the player and the
 * optional recorder data. The tests act on the strip by clicks, values, units or clearing, and
 * read the outcome from its groups, from its buttons and from the player. The definitions mix
 * valid entries with faulty ones, so many of the expected numbers follow from the position of a
 * key within its section.
 */
#include <gtest/gtest.h>

#include <string>

#include "frame/model/ref_ptr.h"
#include "host/theme/controls/list_box.h"
#include "host/theme/element_builder.h"
#include "host/theme/theme_setup.h"
#include "platform/data/black_box_data.h"
#include "platform/theme/theme_controls.h"
#include "tests/support/temp_files.h"
#include "timeline/control_player.h"
#include "timeline/playback_tab.h"

namespace {

// The names carry the link to the definitions: a section with Id=Work belongs to the page
// TabBar_Work and the list List_Work. CanBus has no section at all, which tests a page that the
// file does not mention.
const char* const kStripMarkup = R"(<TabControl Name="PlayBarTab">
  <TabItem Name="TabBar_Work" Header="Work"><ListBox Name="List_Work"/></TabItem>
  <TabItem Name="TabBar_Dvr" Header="Dvr"><ListBox Name="List_Dvr"/></TabItem>
  <TabItem Name="TabBar_CanBus" Header="CanBus"><ListBox Name="List_CanBus"/></TabItem>
</TabControl>
)";

// Page 0: every kind of item, one of each fault the file can hold. Page 1 is switched off although
// it has an id; page 2 has neither.
const char* const kDefinitions = R"([TabBar0]
Id=Work
ItemCount=9
Show=1
[TabBar0_0]
Type=Channel
Id=Tab_Channel
Channel=6
[TabBar0_1]
Type=Line
Name=NoSuchKey
Id=Tab_Speed
Same=1
Line_0=speed;;255,0,0;km/h;1;0;120
Line_1=volt;;;V;0
[TabBar0_2]
Type=Event
Id=Tab_Event
[TabBar0_3]
Type=Train
Id=Tab_Train
[TabBar0_4]
Type=Gauge
Id=Tab_Gauge
[TabBar0_5]
Type=Line
Id=Tab_Empty
Line_0=;;;
[TabBar0_6]
Type=Sensor
Id=Tab_Sensor
[TabBar0_7]
Type=Line
Id=Tab_Colours
A=1
B=2
C=3
D=4
E=5
F=6
Line_a=a;;;;;;
Line_b=b;;256,1,2;;99
Line_c=c;;10,,20;;-4
[TabBar0_8]
Type=State
Id=Tab_State
Line_0=door;;
Line_1=;;
Color_0=255,0,0
Color_1=
[TabBar1]
Id=Dvr
ItemCount=1
Show=0
[TabBar1_0]
Type=Event
Id=Tab_DvrEvent
)";

// The strip over its own markup and a definitions file of the test's, in a folder of its own.
class PlaybackTabStripOnPage : public ::testing::Test {
  protected:
    void TearDown() override {
        // The root is null when an assertion in BuildStrip stopped it early, since a failed ASSERT
        // leaves only that function and TearDown still runs.
        if (m_root) {
            m_root->DestroyElement();
        }
    }

    // `definitions` null: the strip is pointed at a file that is not there.
    void BuildStrip(const char* folderName, const char* definitions, CBlackBoxData* data) {
        const std::string folder = test_support::MakeTempFolder(folderName);
        ASSERT_TRUE(test_support::WriteTextFile(folder + "strip.xaml", kStripMarkup));
        const std::string definitionsPath = folder + (definitions != nullptr ? "TabData.ini" : "missing.ini");
        if (definitions != nullptr) {
            ASSERT_TRUE(test_support::WriteTextFile(definitionsPath, definitions));
        }
        // Must come before BuildFile, which is given the bare file name and finds it in this
        // folder.
        theme_setup::SetResourcesFolder(folder);
        m_root = element_builder::BuildFile("strip.xaml");
        ASSERT_TRUE(m_root) << theme_setup::LastMarkupError();
        m_root->CreateElement(nullptr);
        // The path is set before Create, because the tests expect the groups to be there as soon
        // as BuildStrip returns.
        m_strip.SetDefinitionsPath(definitionsPath.c_str());
        m_strip.Create(m_root.Get(), &m_timeline, data);
    }

    // Members are destroyed in reverse order, so the strip goes first, while the element tree, the
    // player and the data it was given still exist.
    TRefPtr<IThemeElement> m_root;
    CControlPlayer m_timeline;
    CBlackBoxData m_data;  // before the strip, which reads it until it goes
    CPlaybackTab m_strip;
};

using PlaybackTabStripWithoutFile = PlaybackTabStripOnPage;

// Builds the strip from the shared definitions before each test. Tests that need other
// definitions, or none, use the alias above and call BuildStrip themselves.
class PlaybackTabStrip : public PlaybackTabStripOnPage {
  protected:
    void SetUp() override { BuildStrip("playback-tab", kDefinitions, &m_data); }

    // Returns a pointer into the strip's own groups, or null for an id that no built item has,
    // such as one of a page that is switched off.
    const STabItem* Item(const char* id) {
        for (const STabGroup& group : m_strip.Groups()) {
            for (const STabItem& item : group.items) {
                if (item.id == id) {
                    return &item;
                }
            }
        }
        return nullptr;
    }
    // Null for an unknown item, for an item without a button and for a button of another class, so
    // one check for null covers all three.
    CUserRadioButtonText* Button(const char* id) {
        const STabItem* item = Item(id);
        return item != nullptr ? dynamic_cast<CUserRadioButtonText*>(item->button) : nullptr;
    }
    // Reads the fields back from the player and not from the strip's items, which shows that the
    // strip handed them on. An unknown tab leaves the list empty.
    std::vector<SChartField> Fields(const char* tab) {
        std::vector<SChartField> fields;
        m_timeline.GetTabFields(tab, &fields);
        return fields;
    }
    // False for a missing page as well as for a hidden one.
    bool PageVisible(const char* name) {
        IThemeElement* page = m_root->FindElement(name);
        return page != nullptr && page->GetVisibility() == VisibilityType::Visible;
    }
};

TEST_F(PlaybackTabStrip, BuildsTheShownPagesWithTheirButtonsAndTabs) {
    ASSERT_EQ(m_strip.Groups().size(), 1u);
    const STabGroup& work = m_strip.Groups()[0];
    EXPECT_EQ(work.id, "Work");
    // The group's name holds the id of its ticked button, which at first is that of the first
    // item.
    EXPECT_EQ(work.name, "Tab_Channel");
    EXPECT_TRUE(PageVisible("TabBar_Work"));
    EXPECT_FALSE(PageVisible("TabBar_Dvr"));
    EXPECT_FALSE(PageVisible("TabBar_CanBus"));

    // No train item without the train switch, and no item of an unknown type.
    std::vector<CString> ids;
    for (const STabItem& item : work.items) {
        ids.push_back(item.id);
    }
    // The file's order is kept. Of the nine sections, Train and Gauge are left out, which makes
    // the seven rows expected in the list below.
    EXPECT_EQ(ids, (std::vector<CString>{"Tab_Channel", "Tab_Speed", "Tab_Event", "Tab_Empty", "Tab_Sensor",
                                         "Tab_Colours", "Tab_State"}));
    auto* list = dynamic_cast<IThemeControlListBox*>(m_root->FindElement("List_Work"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetItemCount(), 7);
    ASSERT_NE(Button("Tab_Channel"), nullptr);
    EXPECT_TRUE(Button("Tab_Channel")->IsTicked());
    EXPECT_FALSE(Button("Tab_Speed")->IsTicked());
    EXPECT_NE(m_root->FindElement("ListBoxItemTab_Speed"), nullptr);

    // The Channel=6 of the first item, passed on to the player.
    EXPECT_EQ(m_timeline.ChannelCount(), 6);
    SChartTab tab;
    EXPECT_TRUE(m_timeline.TabSnapshot("Tab_Speed", &tab));
    EXPECT_TRUE(m_timeline.TabSnapshot("Tab_Sensor", &tab));
    EXPECT_TRUE(m_timeline.TabSnapshot("Tab_State", &tab));
    // Line_0=;;; names no field, so the player gets no tab, while the strip keeps the item with
    // its button and a count of 0.
    EXPECT_FALSE(m_timeline.TabSnapshot("Tab_Empty", &tab)) << "a curve item without fields makes no tab";
    EXPECT_EQ(Item("Tab_Empty")->count, 0);
    EXPECT_NE(Item("Tab_Empty")->button, nullptr);
    EXPECT_EQ(Item("Tab_Sensor")->count, CPlaybackTab::kSensorCount);
}

TEST_F(PlaybackTabStrip, EntriesTakeTheirColoursUnitsAndDecimals) {
    const std::vector<SChartField> speed = Fields("Tab_Speed");
    ASSERT_EQ(speed.size(), 2u);
    EXPECT_EQ(speed[0].fieldName, "speed");
    // The file gives red, green, blue, and a COLORREF holds red in its lowest byte, so 255,0,0
    // becomes 0x0000FF.
    EXPECT_EQ(speed[0].colour, 0x0000FFu);
    EXPECT_EQ(speed[0].unit, "km/h");
    // Type, Name, Id, Same, Line_0 and Line_1: the second entry is the sixth key.
    EXPECT_EQ(speed[1].colour, m_strip.DefaultColour(5));
    EXPECT_EQ(speed[1].colour, 0xBFFFFAu);

    const std::vector<SChartField> colours = Fields("Tab_Colours");
    ASSERT_EQ(colours.size(), 3u);
    // Type, Id and the keys A to F take the indexes 0 to 7, so Line_a has index 8. The literal
    // below pins the colour itself, which a comparison with DefaultColour alone would not.
    EXPECT_EQ(colours[0].colour, m_strip.DefaultColour(8)) << "the ninth key wraps to the first colour";
    EXPECT_EQ(colours[0].colour, 0x1FFFFFu);
    // Only the red part wraps: 256,1,2 becomes 0,1,2, which is 0x020100 with blue in the highest
    // of the three bytes.
    EXPECT_EQ(colours[1].colour, 0x020100u) << "256 wraps to 0";
    EXPECT_EQ(colours[2].colour, m_strip.DefaultColour(10)) << "an empty part takes the default";
    const std::vector<STabLineEntry>& lines = Item("Tab_Colours")->lines;
    ASSERT_EQ(lines.size(), 3u);
    // The decimals are held between 0 and 9: Line_b asks for 99 and Line_c for -4.
    EXPECT_EQ(lines[1].decimals, 9);
    EXPECT_EQ(lines[2].decimals, 0);
}

TEST_F(PlaybackTabStrip, ClicksMoveTheTickWithinThePageAndSelectTheTab) {
    m_strip.OnItemClick("Tab_Speed", "Work");
    EXPECT_EQ(m_strip.Groups()[0].name, "Tab_Speed");
    EXPECT_TRUE(Button("Tab_Speed")->IsTicked());
    EXPECT_FALSE(Button("Tab_Channel")->IsTicked());
    EXPECT_EQ(m_timeline.CurrentTabId(), "Tab_Speed");

    // Unknown pages and buttons, and pages out of range, change nothing.
    m_strip.OnItemClick("Tab_Speed", "Dvr");
    m_strip.OnItemClick("Tab_Nothing", "Work");
    m_strip.SelectGroup(1);
    m_strip.SelectGroup(-1);
    EXPECT_EQ(m_strip.Groups()[0].name, "Tab_Speed");
    EXPECT_TRUE(Button("Tab_Speed")->IsTicked());
    EXPECT_EQ(m_strip.SelectedGroup(), 0);

    m_strip.OnItemClick("Tab_Sensor", "Work");
    // Selecting the page again keeps its ticked item and does not go back to Tab_Channel, the
    // first one.
    m_strip.SelectFirstGroup();
    EXPECT_EQ(m_timeline.CurrentTabId(), "Tab_Sensor");
}

TEST_F(PlaybackTabStrip, ValuesAtThePlayTimeFillTheCurveButtons) {
    const int speed = m_data.AddField("speed", BlackBoxUnit_None);
    const int volt = m_data.AddField("volt", BlackBoxUnit_None);
    // Samples are stored by second of the day, here 43200, while UpdateValues takes a full date
    // and time; both must mean the same second.
    constexpr int kNoon = 12 * 3600;
    m_data.SetSample(2026, 3, 1, kNoon, speed, 42.26);
    m_data.SetSample(2026, 3, 1, kNoon, volt, 24.0);
    m_data.SetSample(2026, 3, 1, kNoon + 1, volt, 25.0);
    const COleDateTime noon(2026, 3, 1, 12, 0, 0);

    m_strip.UpdateValues(noon);
    // Each entry uses its own decimals and unit: 42.26 with one decimal gives 42.3, and 24.0 with
    // none gives 24. Two spaces separate the entries.
    EXPECT_EQ(Button("Tab_Speed")->GetValueText(), "42.3 km/h  24 V");
    EXPECT_EQ(Button("Tab_Empty")->GetValueText(), "");

    // The same time again is not redone.
    Button("Tab_Speed")->SetValueText("kept");
    m_strip.UpdateValues(noon);
    EXPECT_EQ(Button("Tab_Speed")->GetValueText(), "kept");

    // A missing value still keeps the separator before the next entry.
    m_strip.UpdateValues(COleDateTime(2026, 3, 1, 12, 0, 1));
    // Only volt has a sample at this second. The text starts with the separator, and the speed of
    // the second before is not carried over.
    EXPECT_EQ(Button("Tab_Speed")->GetValueText(), "  25 V");

    m_strip.ClearItemTexts();
    EXPECT_EQ(Button("Tab_Speed")->GetValueText(), "");
}

// The sample bus's engine tab: a temperature the recorder converts, and two fields without a unit of
// its own, which keep the file's.
TEST_F(PlaybackTabStripWithoutFile, EachCurveTakesTheUnitOfItsOwnField) {
    BuildStrip("playback-tab-units",
               "[TabBar0]\r\nId=Bus\r\nItemCount=1\r\nShow=1\r\n"
               "[TabBar0_0]\r\nType=Line\r\nId=Tab_Engine\r\nSame=0\r\n"
               "Line_0=coolantTemp;;255,90,60;Unit_Temp;0;0;120\r\n"
               "Line_1=fuelLevel;;255,220,0;%;0;0;100\r\n"
               "Line_2=oilPressure;;120,160,255;kPa;0;0;600\r\n",
               &m_data);
    const char* const names[] = {"coolantTemp", "fuelLevel", "oilPressure"};
    const int kinds[] = {BlackBoxUnit_Celsius, BlackBoxUnit_None, BlackBoxUnit_None};
    for (int i = 0; i < 3; ++i) {
        // The fields are added only now, after the strip was built, so their units could not be
        // known at that time; ApplyUnits below brings them in.
        m_data.SetSample(2026, 3, 1, 3600, m_data.AddField(names[i], kinds[i]), 50.0);
    }
    m_strip.ApplyUnits();
    std::vector<SChartField> fields;
    m_timeline.GetTabFields("Tab_Engine", &fields);
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(fields[0].unit, m_data.GetUnitName("coolantTemp"));
    // Together with the comparison above, this rules out a match between two empty names.
    EXPECT_FALSE(fields[0].unit.IsEmpty());
    EXPECT_NE(fields[0].unit, "Unit_Temp");
    EXPECT_EQ(fields[1].unit, "%");
    EXPECT_EQ(fields[2].unit, "kPa");
}

TEST_F(PlaybackTabStrip, SensorsAreRenumberedAndDataTabsCleared) {
    std::vector<SChartField> sensors;
    m_timeline.GetSensorList("Tab_Sensor", &sensors);
    ASSERT_EQ(sensors.size(), 8u);
    m_timeline.SetSensorList("Tab_Sensor", &sensors);  // the list's titles are the sensors' keys
    m_strip.RenumberSensors();
    SChartTab sensorTab;
    ASSERT_TRUE(m_timeline.TabSnapshot("Tab_Sensor", &sensorTab));
    ASSERT_EQ(sensorTab.seriesOrder.size(), 8u);
    // The keys count from 0 and the titles from 1, so the sensor with key 7 reads 8.
    EXPECT_EQ(sensorTab.FindSeries("0")->title, "1");
    EXPECT_EQ(sensorTab.FindSeries("7")->title, "8");

    // Puts a point into the state tab, so that clearing has something to remove. The snapshot
    // afterwards must still succeed: the points go, the tab stays.
    m_timeline.AddStateItem("Tab_State", COleDateTime(2026, 3, 1, 1, 0, 0), "door");
    m_strip.ClearDataTabs();
    SChartTab state;
    ASSERT_TRUE(m_timeline.TabSnapshot("Tab_State", &state));
    for (const auto& entry : state.series) {
        EXPECT_TRUE(entry.second.points.empty());
    }
}

TEST_F(PlaybackTabStripWithoutFile, BuildsNothingAndHidesEveryPage) {
    BuildStrip("playback-tab-empty", nullptr, nullptr);
    EXPECT_TRUE(m_strip.Groups().empty());
    EXPECT_NE(m_root->FindElement("TabBar_Work")->GetVisibility(), VisibilityType::Visible);
    // With no groups and no recorder data these calls have nothing to work on; the test passes if
    // they simply return.
    m_strip.SelectFirstGroup();
    m_strip.UpdateValues(COleDateTime(2026, 3, 1, 0, 0, 0));
    m_strip.ApplyUnits();
}

// A damaged item count reads the sections that can be there, at once, instead of billions of missing ones.
TEST_F(PlaybackTabStripWithoutFile, AnAbsurdItemCountBuildsTheItemsThatAreThere) {
    // The recorder data is null here too: the pages and their items are built from the definitions
    // alone.
    BuildStrip("playback-tab-count",
               "[TabBar0]\r\nId=Work\r\nItemCount=2147483647\r\nShow=1\r\n"
               "[TabBar0_0]\r\nType=Event\r\nId=Tab_Event\r\n",
               nullptr);
    ASSERT_EQ(m_strip.Groups().size(), 1u);
    EXPECT_EQ(m_strip.Groups()[0].items.size(), 1u);
}

}  // namespace
