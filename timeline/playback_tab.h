#pragma once
#include <memory>
#include <vector>

#include "contracts/chart_records.h"
#include "contracts/playback_tab_strip.h"
#include "frame/model/ref_ptr.h"
#include "platform/client/theme_menu_ex.h"
#include "platform/data/ini_file.h"
#include "platform/theme/radio_button_text.h"
#include "platform/window/cstring.h"
#include "platform/window/ole_date_time.h"

// One value of a curve item: which black-box field, in which unit and with how many decimals.
struct STabLineEntry {
    CString fieldName;
    CString unit;
    int decimals = 0;
};

// An item of a page: a button on the strip and a tab of the time-line, both named by the item's id.
struct STabItem {
    CString type;
    CString id;
    int count = 0;  // value fields: accepted entries of a curve item, 8 for the sensors, else 0
    IUserRadioButtonText* button = nullptr;  // owned by the page's list
    std::vector<STabLineEntry> lines;
};

// A page of the strip; its name is the id of the item that is ticked.
struct STabGroup {
    CString id;
    CString name;
    std::vector<STabItem> items;
};

// The black-box tab strip under the time-line, built from the program folder's "TabData.ini": up to
// three pages of item buttons, every item also a data tab of the time-line. UI thread, except
// ClearDataTabs, which reads the groups (fixed after Create) from the black-box worker.
class CPlaybackTab final : public IPlaybackTabStrip, public IUserRadioButtonTextMsg {
  public:
    static constexpr int kDefaultColourCount = 8;
    static constexpr int kSensorCount = 8;

    CPlaybackTab();
    ~CPlaybackTab() override;
    CPlaybackTab(const CPlaybackTab&) = delete;
    CPlaybackTab& operator=(const CPlaybackTab&) = delete;

    void Create(IThemeElement* tabElement, IKzCtrlSlider* slider, CBlackBoxData* data) override;
    void SelectGroup(int group) override;
    void SelectFirstGroup() override;
    void UpdateValues(COleDateTime time) override;
    void ApplyUnits() override;
    void RenumberSensors() override;
    void ClearItemTexts() override;
    void ClearDataTabs() override;

    void OnItemClick(CString itemId, CString groupId) override;

    // Reads the definitions from that file instead of the program folder's; for tests.
    void SetDefinitionsPath(const CString& path) { m_definitionsPath = path; }
    const std::vector<STabGroup>& Groups() const { return m_groups; }
    int SelectedGroup() const { return m_selectedGroup; }

    // "red,green,blue", each taken by its low byte; the fallback when the text or a part is empty.
    static COLORREF ParseColour(const CString& text, COLORREF fallback);
    // The strip's colour for a key at that place in its section; the table repeats past its end.
    COLORREF DefaultColour(int position) const;

  private:
    void BuildGroup(const char* section, const char* pageKey);
    bool ReadItem(const CString& section, const CString& listName, const CString& groupId, STabItem* item);
    void ReadStateItem(const CString& section, const CString& id);
    void ReadLineItem(const CString& section, const CString& id, STabItem* item);
    void ReadSensorItem(const CString& id, STabItem* item);
    IUserRadioButtonText* CreateButton(const CString& listName, const CString& title, const CString& id,
                                       const CString& groupId);
    void SelectItem(STabGroup& group, const CString& name);
    CString ValueText(const STabItem& item, int index) const;
    void ApplyUnitsToTab(const CString& id);

    IThemeElement* m_tabElement = nullptr;
    IKzCtrlSlider* m_slider = nullptr;
    TRefPtr<IThemeExTab> m_strip;
    CBlackBoxData* m_data = nullptr;
    COLORREF m_defaultColours[kDefaultColourCount]{};
    int m_selectedGroup = 0;
    COleDateTime m_lastValueTime{0.0};
    std::vector<STabGroup> m_groups;
    CFIniFile m_definitions;
    CString m_definitionsPath;
};

std::unique_ptr<IPlaybackTabStrip> CreatePlaybackTab();
