/*
 * Builds the playback pages from a definitions file and keeps their buttons in step with the
 * slider and the recorded data. Create reads up to three groups; each item read adds its tab to
 * the slider and a radio button to the page's list. A click comes back through OnItemClick, which
 * moves the tick and has the slider select the tab. UpdateValues writes the values at a given time
 * on the selected group's line buttons. ApplyUnits, RenumberSensors and the two clearing methods
 * go over the same groups later, so Create has to come first for them to have an effect.
 */
#include "timeline/playback_tab.h"

#include <algorithm>
#include <cstdlib>

#include "contracts/kz_ctrl_slider.h"
#include "frame/model/class_object.h"
#include "frame/model/library.h"
#include "frame/theme_text.h"
#include "platform/data/black_box_data.h"
#include "platform/data/change_type.h"
#include "platform/data/data_environment.h"
#include "platform/data/unit_change.h"
#include "platform/theme/list_box.h"
#include "platform/theme/theme_controls.h"
#include "platform/window/win32.h"
#include "timeline/text_parts.h"

namespace {

const char* const kDefinitionsFile = "TabData.ini";
// Runs parallel to kPageKeys: Create passes the entries of both arrays with the same index to
// BuildGroup.
const char* const kGroupSections[] = {"TabBar0", "TabBar1", "TabBar2"};
const char* const kPageKeys[] = {"TabBar_Work", "TabBar_Dvr", "TabBar_CanBus"};
constexpr int kDefaultChannelRows = 4;
constexpr int kDefaultFirstValue = 100;
// The data library formats 0 to 9 decimals.
constexpr int kMaxDecimals = 9;
// Item sections read for one page at most: a list holds far fewer buttons, and a damaged count must not
// keep the page reading missing sections for minutes.
constexpr int kMostItemsPerPage = 256;
const char* const kValueSeparator = "  ";

using timeline_text::Part;
using timeline_text::SplitParts;

// The fallback covers empty text alone; text that does not start with a number gives 0, as atoi
// does.
int NumberOr(const CString& text, int fallback) {
    return text.IsEmpty() ? fallback : std::atoi(text);
}

// Replaces the three placeholder names with the unit now in use; any other text is a unit already
// and passes through.
CString MapUnit(const CString& unit) {
    if (unit == "Unit_Speed") {
        return CFUnitChange::GetUnitSpeed();
    }
    if (unit == "Unit_Temp") {
        return CFUnitChange::GetUnitTemp();
    }
    if (unit == "Unit_Length") {
        return CFUnitChange::GetUnitLength();
    }
    return unit;
}

// Two times that are not valid count as the same when their status is the same, whatever value
// they hold. Valid ones must match exactly, fractions of a second included.
bool SameTime(const COleDateTime& first, const COleDateTime& second) {
    if (first.GetStatus() != second.GetStatus()) {
        return false;
    }
    return first.GetStatus() != COleDateTime::valid || static_cast<DATE>(first) == static_cast<DATE>(second);
}

// A new object of a class found by name as the interface wanted, with the caller's one reference.
template <class I>
I* CreateByName(const char* className, IDVRObject** object) {
    // The result and *object point to the same object and share one reference, so it is released
    // once, through *object. Both are null when the class is not found or no object is made.
    IDVRClassObject* classObject = FindClassObject(className);
    IDVRObject* created = classObject != nullptr ? classObject->CreateInstance() : nullptr;
    I* wanted = dynamic_cast<I*>(created);
    // An object without the wanted interface is released here, since the caller gets no pointer by
    // which to do it.
    if (wanted == nullptr && created != nullptr) {
        created->Release();
        created = nullptr;
    }
    *object = created;
    return wanted;
}

void Trace(const CString& text) {
    OutputDebugStringA(text);
}

}  // namespace

CPlaybackTab::CPlaybackTab() {
    for (int i = 0; i < kDefaultColourCount; ++i) {
        // COLORREF holds red in its lowest byte, so the first colour, 0x1FFFFF, is red 255, green
        // 255, blue 31, and the second, 0x3FFFFE, is red 254, green 255, blue 63.
        m_defaultColours[i] = static_cast<COLORREF>((i + 1) * 0x1FFFFF);
    }
}

CPlaybackTab::~CPlaybackTab() {
    m_strip = {};
    m_groups.clear();
}

std::unique_ptr<IPlaybackTabStrip> CreatePlaybackTab() {
    return std::make_unique<CPlaybackTab>();
}

// Reads "red,green,blue" in decimal. Empty text or an empty part gives the fallback. Each number
// is cut to its low byte, so 300 becomes 44.
COLORREF CPlaybackTab::ParseColour(const CString& text, COLORREF fallback) {
    if (text.IsEmpty()) {
        return fallback;
    }
    const std::vector<CString> parts = SplitParts(text, ',');
    const CString red = Part(parts, 0);
    const CString green = Part(parts, 1);
    const CString blue = Part(parts, 2);
    if (red.IsEmpty() || green.IsEmpty() || blue.IsEmpty()) {
        return fallback;
    }
    const auto lowByte = [](const CString& part) { return static_cast<BYTE>(std::atoi(part) & 0xFF); };
    return RGB(lowByte(red), lowByte(green), lowByte(blue));
}

COLORREF CPlaybackTab::DefaultColour(int position) const {
    // Positions past the end of the table start again from its first colour.
    return m_defaultColours[std::abs(position) % kDefaultColourCount];
}

// Without a tab element nothing is set up. The slider and the data may be null; the methods that
// use them check for that.
void CPlaybackTab::Create(IThemeElement* tabElement, IKzCtrlSlider* slider, CBlackBoxData* data) {
    if (tabElement == nullptr) {
        return;
    }
    m_tabElement = tabElement;
    m_slider = slider;
    m_data = data;
    // A path that is already set is kept; otherwise the file is looked for beside the program.
    if (m_definitionsPath.IsEmpty()) {
        m_definitionsPath = CDataEnvironment::GetData()->GetPathExe() + kDefinitionsFile;
    }
    m_definitions.SetPathName(m_definitionsPath);

    IDVRObject* created = nullptr;
    if (IThemeExTab* strip = CreateByName<IThemeExTab>("CThemeExTab", &created)) {
        // Adopt takes over the one reference CreateByName hands out, so there is no Release here.
        m_strip = TRefPtr<IThemeExTab>::Adopt(strip);
        m_strip->Attach(dynamic_cast<IThemeControlTab*>(tabElement));
    }
    for (int i = 0; i < 3; ++i) {
        BuildGroup(kGroupSections[i], kPageKeys[i]);
    }
    // Refreshed once, after all the pages have been filled.
    if (m_strip) {
        m_strip->Refresh();
    }
}

// Reads one page and its items, whose sections are named after the page: item 0 of "TabBar1" is in
// "TabBar1_0". A page that is hidden or has no Id makes no group.
void CPlaybackTab::BuildGroup(const char* section, const char* pageKey) {
    const CString id = m_definitions.GetData(section, "Id", "");
    const int itemCount = std::min(m_definitions.GetData(section, "ItemCount", 1), kMostItemsPerPage);
    const int show = m_definitions.GetData(section, "Show", 0);
    // Comes before the early return, so that the strip also learns of pages to be hidden.
    if (m_strip) {
        m_strip->SetPageVisible(pageKey, show);
    }
    if (id.IsEmpty() || show == 0) {
        return;
    }
    STabGroup group;
    group.id = id;
    const CString listName = "List_" + id;
    for (int i = 0; i < itemCount; ++i) {
        CString itemSection;
        itemSection.Format("%s_%d", section, i);
        STabItem item;
        // An item that cannot be used is passed over, and the reading goes on with the next
        // number.
        if (!ReadItem(itemSection, listName, id, &item)) {
            continue;
        }
        // The first item that got a button becomes the page's ticked one. group.name holds the
        // name of that button's element, which SelectItem later compares with the clicked name.
        if (group.name.IsEmpty() && item.button != nullptr) {
            group.name = item.button->GetElement()->GetName();
            item.button->SetTicked(1);
        }
        group.items.push_back(std::move(item));
    }
    m_groups.push_back(std::move(group));
}

// Adds the item's tab to the slider and its button to the list. It returns false for an empty or
// unknown type, and for a train item unless the file switches train information on. True does not
// promise a button: item->button is null when CreateButton fails.
bool CPlaybackTab::ReadItem(const CString& section, const CString& listName, const CString& groupId,
                            STabItem* item) {
    CString trace;
    trace.Format("\nKz_Playback: itemId=[%s],listName=[%s],groupName=[%s]", section.GetString(),
                 listName.GetString(), groupId.GetString());
    Trace(trace);
    const CString type = m_definitions.GetData(section, "Type", "");
    if (type.IsEmpty()) {
        return false;
    }
    if (type == "Train" && m_definitions.GetData("Playback", "UserTrainInfo", 0) == 0) {
        return false;
    }
    const CString title = GetThemeText(m_definitions.GetData(section, "Name", ""), "");
    const CString id = m_definitions.GetData(section, "Id", "");
    const int show = m_definitions.GetData(section, "Show", 1);
    trace.Format("\nKz_Playback: title=[%s],id=[%s],bShow=[%d]", title.GetString(), id.GetString(), show);
    Trace(trace);

    if (type == "Channel") {
        if (m_slider != nullptr) {
            m_slider->AddChannelTab(id, m_definitions.GetData(section, "Channel", kDefaultChannelRows));
        }
    } else if (type == "Event") {
        if (m_slider != nullptr) {
            m_slider->AddEventTab(id);
        }
    } else if (type == "State") {
        ReadStateItem(section, id);
    } else if (type == "Line") {
        ReadLineItem(section, id, item);
    } else if (type == "Sensor") {
        ReadSensorItem(id, item);
    } else if (type == "Train") {
        std::vector<SChartField> fields;
        if (m_slider != nullptr) {
            m_slider->AddTrainTab(id, &fields);
        }
    } else {
        return false;
    }
    // The type is kept because UpdateValues, ApplyUnits, RenumberSensors and ClearDataTabs choose
    // their items by it.
    item->type = type;
    item->id = id;
    item->button = CreateButton(listName, title, id, groupId);
    return true;
}

// Collects the states and their colours in two separate lists, each in the order the section's
// keys are listed. A "Line_" value holds the field name, then the title.
void CPlaybackTab::ReadStateItem(const CString& section, const CString& id) {
    std::vector<SStateName> names;
    std::vector<int> colours;
    std::vector<CString> keys;
    m_definitions.GetDataSection(section, keys);
    for (const CString& key : keys) {
        const CString value = m_definitions.GetData(section, key, "");
        if (key.Find("Line_") != -1) {
            const std::vector<CString> parts = SplitParts(value, ';');
            if (!Part(parts, 0).IsEmpty()) {
                names.push_back({GetThemeText(Part(parts, 1), ""), Part(parts, 0)});
            }
        } else if (key.Find("Color_") != -1 && !value.IsEmpty()) {
            // A colour that cannot be read becomes 0, which is black; an empty one is left out of
            // the list.
            colours.push_back(static_cast<int>(ParseColour(value, 0)));
        }
    }
    if (m_slider != nullptr) {
        m_slider->AddStateTab(id, &names, &colours);
    }
}

// A line's value holds field, title, colour, unit, decimals, second value and first value,
// separated by semicolons; the commas inside the colour therefore do not split it. In
// "speed;Speed;255,0,0;Unit_Speed;1;0;120" decimals is 1, secondValue 0 and firstValue 120.
void CPlaybackTab::ReadLineItem(const CString& section, const CString& id, STabItem* item) {
    std::vector<SChartField> fields;
    std::vector<CString> keys;
    m_definitions.GetDataSection(section, keys);
    for (int position = 0; position < static_cast<int>(keys.size()); ++position) {
        const CString& key = keys[position];
        const CString value = m_definitions.GetData(section, key, "");
        if (key.Find("Line_") == -1 || value.IsEmpty()) {
            continue;
        }
        const std::vector<CString> parts = SplitParts(value, ';');
        if (Part(parts, 0).IsEmpty()) {
            continue;
        }
        SChartField field;
        field.title = GetThemeText(Part(parts, 1), "");
        field.fieldName = Part(parts, 0);
        field.unit = MapUnit(Part(parts, 3));
        // The default colour goes by the key's place in the section, and keys that are not lines
        // count too: a line that is the third key gets the third colour.
        field.colour = ParseColour(Part(parts, 2), DefaultColour(position));
        // A number of decimals the formatter cannot give is brought to the nearest it can.
        field.decimals = std::clamp(NumberOr(Part(parts, 4), 0), 0, kMaxDecimals);
        // The first value stands after the second one in the text, so part 6 is read here and part
        // 5 below.
        field.firstValue = NumberOr(Part(parts, 6), kDefaultFirstValue);
        field.secondValue = NumberOr(Part(parts, 5), 0);
        fields.push_back(field);
        // Keeps what ValueText needs later to write this field's value on the button.
        item->lines.push_back({field.fieldName, field.unit, field.decimals});
        ++item->count;
    }
    const int sameScale = m_definitions.GetData(section, "Same", 1);
    // A section without a usable line adds no tab to the slider.
    if (item->count >= 1 && m_slider != nullptr) {
        m_slider->AddLineTab(id, &fields, sameScale);
    }
}

// The sensor fields are not read from the file: titles count from 1 and field names from 0, so the
// first sensor has title "1" and field name "0".
void CPlaybackTab::ReadSensorItem(const CString& id, STabItem* item) {
    std::vector<SChartField> fields;
    for (int n = 0; n < kSensorCount; ++n) {
        SChartField field;
        field.title.Format("%d", n + 1);
        field.fieldName.Format("%d", n);
        field.colour = DefaultColour(n);
        fields.push_back(field);
    }
    item->count = kSensorCount;
    if (m_slider != nullptr) {
        m_slider->AddSensorTab(id, &fields);
    }
}

// Makes a button inside a new list item and appends that to the page's list. The returned pointer
// carries no reference of its own: the button lives as long as the list item holds it. Null means
// that the button, the list or the list item could not be had.
IUserRadioButtonText* CPlaybackTab::CreateButton(const CString& listName, const CString& title,
                                                 const CString& id, const CString& groupId) {
    IDVRObject* buttonObject = nullptr;
    IUserRadioButtonText* button = CreateByName<IUserRadioButtonText>("UserRadioButtonText", &buttonObject);
    if (button == nullptr) {
        return nullptr;
    }
    auto* list = dynamic_cast<IThemeControlListBox*>(m_tabElement->FindElement(listName));
    IDVRObject* itemObject = nullptr;
    auto* listItem =
        list != nullptr ? CreateByName<IThemeControlListBoxItem>("ListBoxItem", &itemObject) : nullptr;
    // The button is not in a list yet, so its one reference is given back here.
    if (listItem == nullptr) {
        buttonObject->Release();
        return nullptr;
    }
    // The button's id names its element, so set it before the element is named in the list.
    button->SetTitleText(title);
    button->SetValueText("");
    button->SetListener(this);
    button->SetIdAndGroup(id, groupId);

    IThemeElement* element = button->GetElement();
    // The chain of parents, list to item to button, is joined before the element loads its
    // configuration.
    listItem->SetParentElement(list);
    element->SetParentElement(listItem);
    element->LoadConfig(nullptr);
    const CString itemName = "ListBoxItem" + element->GetName();
    listItem->SetName(itemName);
    Trace("\nKz_Playback: CreateTabItem " + itemName + " ");
    listItem->SetContent(buttonObject);
    buttonObject->Release();  // the list item holds the button from here on
    list->AppendItem(listItem);
    itemObject->Release();  // and the list holds the item
    return button;
}

// An index outside the groups changes nothing. The page's ticked item is selected in the slider
// too, so each page comes back with the tab it was left on.
void CPlaybackTab::SelectGroup(int group) {
    if (group < 0 || group >= static_cast<int>(m_groups.size())) {
        return;
    }
    if (m_strip) {
        m_strip->ShowPage(group);
    }
    if (m_slider != nullptr) {
        m_slider->SelectTab(m_groups[group].name, 0);
    }
    m_selectedGroup = group;
}

void CPlaybackTab::SelectFirstGroup() {
    if (!m_groups.empty()) {
        SelectGroup(0);
    }
}

// The group id given to the button in CreateButton leads back to its page; a click with an unknown
// group is ignored.
void CPlaybackTab::OnItemClick(CString itemId, CString groupId) {
    for (STabGroup& group : m_groups) {
        if (group.id == groupId) {
            SelectItem(group, itemId);
            return;
        }
    }
}

// Moves the tick within one page and selects the tab. A click on the item already ticked does
// nothing, so the slider is not laid out again for it.
void CPlaybackTab::SelectItem(STabGroup& group, const CString& name) {
    if (name == group.name) {
        return;
    }
    // Both buttons are looked up before anything changes, so a name that is not on this page
    // leaves the old tick and group.name in place.
    IUserRadioButtonText* clicked = nullptr;
    IUserRadioButtonText* ticked = nullptr;
    for (const STabItem& item : group.items) {
        if (item.button == nullptr) {
            continue;
        }
        const CString buttonName = item.button->GetElement()->GetName();
        if (buttonName == name) {
            clicked = item.button;
        }
        if (buttonName == group.name) {
            ticked = item.button;
        }
    }
    if (clicked == nullptr) {
        return;  // not a button of this page
    }
    group.name = name;
    if (ticked != nullptr) {
        ticked->SetTicked(0);
    }
    clicked->SetTicked(1);
    if (m_slider != nullptr) {
        m_slider->SelectTab(name, 0);
    }
}

// Joins the values of a line item's fields at one index into a single text. m_data must not be
// null; UpdateValues has checked it.
CString CPlaybackTab::ValueText(const STabItem& item, int index) const {
    CString text;
    bool anyValue = false;
    // The smaller number is taken because ReadSensorItem sets a count without filling lines.
    const int count = std::min(item.count, static_cast<int>(item.lines.size()));
    for (int i = 0; i < count; ++i) {
        const STabLineEntry& entry = item.lines[i];
        const int id = m_data->GetIdByName(entry.fieldName);
        if (id == -1) {
            continue;
        }
        double value = 0.0;
        if (m_data->GetDataByIndex(id, index, value) != 0) {
            anyValue = true;
            text += CFChangeType::FAllChangeType(value, entry.decimals);
            // The unit the data gives for the field goes before the one from the definitions file.
            CString unit = m_data->GetUnitName(id);
            if (unit.IsEmpty()) {
                unit = entry.unit;
            }
            if (!unit.IsEmpty()) {
                text += " " + unit;
            }
        }
        // A known field without a sample still adds its separator, but a field the data does not
        // know adds nothing.
        if (i != count - 1) {
            text += kValueSeparator;
        }
    }
    // Without any value the text could be nothing but separators, so an empty one is returned
    // instead.
    return anyValue ? text : CString();
}

void CPlaybackTab::UpdateValues(COleDateTime time) {
    // While the strip is locked the time is not recorded, so the same time is still written once
    // the lock is gone.
    if (m_data == nullptr || (m_strip && m_strip->IsUpdateLocked() == 1)) {
        return;
    }
    // Repeated calls for one time end here, before any value is looked up or formatted.
    if (SameTime(time, m_lastValueTime)) {
        return;
    }
    m_lastValueTime = time;
    const int index = m_data->GetIndexByTime(time);
    // Also covers having no groups at all, where any selected index from 0 up is out of range.
    if (index == -1 || m_selectedGroup >= static_cast<int>(m_groups.size())) {
        return;
    }
    for (const STabItem& item : m_groups[m_selectedGroup].items) {
        if (item.type == "Line" && item.button != nullptr) {
            item.button->SetValueText(ValueText(item, index));
        }
    }
    if (m_strip) {
        m_strip->Refresh();
    }
}

void CPlaybackTab::ApplyUnits() {
    if (m_data == nullptr) {
        return;
    }
    // Runs before the unit names are asked for below, and also when there is no slider to take
    // them.
    m_data->BlackDataAfterInitUnit();
    if (m_slider == nullptr) {
        return;
    }
    for (const STabGroup& group : m_groups) {
        for (const STabItem& item : group.items) {
            if (item.type == "Line") {
                ApplyUnitsToTab(item.id);
            }
        }
    }
}

// Each curve takes the unit its own field is shown in; a field without one keeps the file's.
void CPlaybackTab::ApplyUnitsToTab(const CString& id) {
    // Called from ApplyUnits once the slider and the data are known to be there. The tab's fields
    // are fetched as a list, changed and handed back.
    std::vector<SChartField> fields;
    m_slider->GetTabFields(id, &fields);
    bool changed = false;
    for (SChartField& chartField : fields) {
        const SBlackBoxField* field = m_data->GetDataField(chartField.fieldName);
        const CString unit = m_data->GetUnitName(chartField.fieldName);
        // The unit is taken over if the data knows the field, has at least one value for it and
        // names a unit.
        if (field != nullptr && field->m_valueCount.load() > 0 && !unit.IsEmpty()) {
            chartField.unit = unit;
            changed = true;
        }
    }
    // The list goes back to the slider if at least one unit was set.
    if (changed) {
        m_slider->SetTabFields(id, &fields);
    }
}

// Gives the sensors the titles 1, 2, 3 and so on in their present order: a list titled 5, 2, 7
// becomes 1, 2, 3. Nothing but the titles is changed.
void CPlaybackTab::RenumberSensors() {
    if (m_slider == nullptr) {
        return;
    }
    for (const STabGroup& group : m_groups) {
        for (const STabItem& item : group.items) {
            if (item.type != "Sensor") {
                continue;
            }
            std::vector<SChartField> sensors;
            m_slider->GetSensorList(item.id, &sensors);
            for (size_t i = 0; i < sensors.size(); ++i) {
                sensors[i].title.Format("%d", static_cast<int>(i + 1));
            }
            m_slider->SetSensorList(item.id, &sensors);
        }
    }
}

// Empties the value texts on all pages, not just the selected one; the buttons and their titles
// stay.
void CPlaybackTab::ClearItemTexts() {
    for (const STabGroup& group : m_groups) {
        for (const STabItem& item : group.items) {
            if (item.button != nullptr) {
                item.button->SetValueText("");
            }
        }
    }
}

void CPlaybackTab::ClearDataTabs() {
    if (m_slider == nullptr) {
        return;
    }
    for (const STabGroup& group : m_groups) {
        for (const STabItem& item : group.items) {
            // Of the types ReadItem accepts, this leaves State, Line and Train to be cleared. The
            // tabs stay in the groups, so they can be filled again.
            if (item.type != "Channel" && item.type != "Event" && item.type != "Sensor") {
                m_slider->ClearTab(item.id);
            }
        }
    }
}
