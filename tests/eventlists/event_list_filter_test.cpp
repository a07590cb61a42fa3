#include <gtest/gtest.h>

#include <vector>

#include "eventlists/event_list_filter.h"

namespace {

SSearchEventDataIo Event(const char* type, const char* name) {
    SSearchEventDataIo record;
    record.m_type = type;
    record.m_name = name;
    return record;
}

std::vector<CString> Names(const std::vector<SSearchEventDataIo>& records) {
    std::vector<CString> names;
    for (const auto& record : records) {
        names.push_back(record.m_type + "/" + record.m_name);
    }
    return names;
}

TEST(EventListFilter, BuildsOneTickedCheckPerKeyAndKeepsTheFirstText) {
    std::vector<SSearchEventDataIo> records{Event("Alarm", "Door"), Event("Alarm", "Door"),
                                            Event("Io", "Brake")};
    records[1].m_detail = "second";
    CEventListFilter filter;
    filter.Init(&records);
    EXPECT_EQ(filter.GetChecks(CEventListFilter::kNameChecks).size(), 2u);
    EXPECT_EQ(filter.GetChecks(CEventListFilter::kTypeChecks).size(), 2u);
    EXPECT_EQ(filter.GetCheck("Alarm_Door", CEventListFilter::kNameChecks), 1);
    EXPECT_EQ(filter.GetCheck("Missing", CEventListFilter::kNameChecks), CEventListFilter::kAbsent);
    ASSERT_NE(filter.FindNames("Alarm"), nullptr);
    EXPECT_EQ(filter.FindNames("Alarm")->size(), 1u);
    EXPECT_EQ(filter.FindNames("Nothing"), nullptr);
}

TEST(EventListFilter, OnlyNameChecksDecideAndUnknownNamesPass) {
    std::vector<SSearchEventDataIo> records{Event("Alarm", "Door"), Event("Alarm", "Fire"),
                                            Event("Io", "Brake")};
    CEventListFilter filter;
    EXPECT_EQ(filter.Filter(), nullptr) << "no source yet";
    filter.Init(&records);
    filter.SetCheck(CEventListFilter::kTypeChecks, "Alarm", 0);
    filter.SetCheck(CEventListFilter::kNameChecks, "Alarm_Fire", 0);
    filter.SetCheck(CEventListFilter::kNameChecks, "Unknown_Key", 0);  // ignored
    records.push_back(Event("New", "Late"));                           // grew after Init
    ASSERT_NE(filter.Filter(), nullptr);
    EXPECT_EQ(Names(*filter.Filter()), (std::vector<CString>{"Alarm/Door", "Io/Brake", "New/Late"}));
    EXPECT_EQ(filter.GetCheck("Unknown_Key", CEventListFilter::kNameChecks), CEventListFilter::kAbsent);
}

TEST(EventListFilter, ClearingChecksHidesEverythingAndInitTicksAgain) {
    std::vector<SSearchEventDataIo> records{Event("Alarm", "Door"), Event("Io", "Brake")};
    CEventListFilter filter;
    filter.Init(&records);
    filter.ClearChecks(CEventListFilter::kNameChecks);
    EXPECT_TRUE(filter.Filter()->empty());
    filter.Init(&records);
    EXPECT_EQ(filter.Filter()->size(), 2u);
}

TEST(EventListFilter, UnderscoresInTextsShareOneNameCheck) {
    std::vector<SSearchEventDataIo> records{Event("A_B", "C"), Event("A", "B_C")};
    CEventListFilter filter;
    filter.Init(&records);
    EXPECT_EQ(filter.GetChecks(CEventListFilter::kNameChecks).size(), 1u);
    filter.SetCheck(CEventListFilter::kNameChecks, "A_B_C", 0);
    EXPECT_TRUE(filter.Filter()->empty());
}

TEST(EventListFilter, EmptyRecordsGiveEmptyChecksAndAnEmptyResult) {
    std::vector<SSearchEventDataIo> records;
    CEventListFilter filter;
    filter.Init(&records);
    EXPECT_TRUE(filter.GetChecks(CEventListFilter::kNameChecks).empty());
    ASSERT_NE(filter.Filter(), nullptr);
    EXPECT_TRUE(filter.Filter()->empty());
}

}  // namespace
