/*
 * Merges the day's file table into segments, places the day's events in them and draws both as a
 * coloured tree to play or clip from. OnDayLoaded must come first, because AddEvents, run when the
 * log is loaded, does nothing while there are no segments. Events are kept as indexes into the
 * search object's own record vector, reached through m_events, so they are valid only as long as
 * those records stay unchanged. FindItem leads from a tree handle back to its times and serves
 * playing, clipping and sorting alike.
 */
#include "eventlists/user_playback_event_list_range.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "contracts/kz_play_back_main.h"
#include "contracts/playback_data.h"
#include "contracts/user_playback_event_msg.h"
#include "eventlists/file_table.h"
#include "frame/element_helpers.h"
#include "frame/theme_text.h"
#include "platform/data/data_environment.h"
#include "platform/data/ini_file.h"
#include "platform/data/kz_search_day.h"
#include "platform/theme/theme_controls.h"
#include "platform/theme/theme_events.h"
#include "platform/theme/theme_ext_object.h"

namespace {

constexpr const char kTreeName[] = "VideoSegmentTree";
constexpr COLORREF kSegmentWithEvents = RGB(255, 0, 0);
constexpr COLORREF kSegmentWithoutEvents = RGB(0, 255, 0);
constexpr COLORREF kDefaultEventColour = RGB(255, 0, 0);
// A time this close to the date-time class's zero is no time.
constexpr double kNoTime = 0.0000001;

CString UserSettingsFile() {
    return CDataEnvironment::GetData()->GetPathUser() + "SearchBlackBox.ini";
}

std::map<CString, CString> ReadInputNames() {
    CFIniFile settings;
    settings.SetPathName(UserSettingsFile());
    std::vector<CString> keys;
    settings.GetDataSection("DefaultInput", keys);
    std::map<CString, CString> names;
    for (const CString& key : keys) {
        names[key] = settings.GetDataString("DefaultInput", key, "");
    }
    return names;
}

// The colour is found in two steps: "ALARM" in ColorMap gives the name of an entry, and that entry
// in Color gives the colour. Without a mapping entry "1" is read, and without a colour the default
// red is used.
COLORREF EventColour() {
    CFIniFile settings;
    settings.SetPathName(UserSettingsFile());
    const CString entry = settings.GetDataString("ColorMap", "ALARM", "1");
    return settings.GetDataColor("Color", entry, kDefaultEventColour);
}

}  // namespace

int CUserPlaybackEventList_Range::CreateElement(IThemeElement* parent) {
    const int created = CThemeControlUserImp::CreateElement(parent);
    AddEventHander(this);
    m_tree = FindChild<IMFCTreeCtrl>(this, kTreeName);
    m_title = FindChild<IThemeEleTextBlock>(this, "EventListTitle");
    if (m_tree != nullptr) {
        m_tree->Setup(0, 0);
        m_tree->SetSortInterface(this);
    }
    SetElementText(m_title, GetThemeText("PlaybackMain_62", "F文件列表"));
    ShowElement(this, "Filter", 0, 1);
    return created;
}

int CUserPlaybackEventList_Range::DestroyElement() {
    DelEventHander(this);
    // The tree was given this object as its sorter in CreateElement, so it must let go of it
    // before the pointer is dropped and the element is destroyed.
    if (m_tree != nullptr) {
        m_tree->SetSortInterface(nullptr);
    }
    m_tree = nullptr;
    m_title = nullptr;
    return CThemeControlUserImp::DestroyElement();
}

void CUserPlaybackEventList_Range::Clear() {
    if (m_tree != nullptr) {
        m_tree->DeleteAllItems();
    }
    m_items.clear();
    m_eventItems.clear();
    // Clearing a vector keeps its capacity; this asks for the memory of a day with very many
    // events to be given back.
    m_eventItems.shrink_to_fit();
    m_menuItem = nullptr;
    m_segments.clear();
    // The segments, whose event indexes mean nothing without these records, are emptied just
    // before.
    m_events = nullptr;
    m_inputNames.clear();
}

void CUserPlaybackEventList_Range::Reset() {
    Clear();
    SetElementText(m_title, GetThemeText("PlaybackMain_8"));
}

void CUserPlaybackEventList_Range::OnDayLoaded(int, int, int) {
    m_search = m_data != nullptr ? m_data->GetSearchDay() : nullptr;
    if (m_search == nullptr || m_search->GetSearchFileChannelInfo() == nullptr) {
        return;
    }
    CStringSplit files;
    BuildFileTable(*m_search->GetSearchFileChannelInfo(), files);
    BuildSegments(&files);
}

void CUserPlaybackEventList_Range::BuildSegments(CStringSplit* files) {
    Reset();
    if (files == nullptr) {
        return;
    }
    // Only the segments are made here, each with an empty event list; the tree stays empty until
    // AddEvents fills it.
    for (const STimeRange& range : MergeRanges(*files)) {
        m_segments.push_back({SegmentLabel(range), range.start, range.end, {}});
    }
}

void CUserPlaybackEventList_Range::AddEvents() {
    CKzSearchDay* search =
        m_search != nullptr ? m_search : (m_data != nullptr ? m_data->GetSearchDay() : nullptr);
    if (m_segments.empty() || search == nullptr || search->GetEventDataIo() == nullptr) {
        return;
    }
    AttachEvents(*search->GetEventDataIo(), ReadInputNames());
    FillTree();
}

void CUserPlaybackEventList_Range::AttachEvents(const std::vector<SSearchEventDataIo>& events,
                                                const std::map<CString, CString>& inputNames) {
    // A second notification for the same day replaces the events instead of adding them again.
    for (SSegmentNode& segment : m_segments) {
        segment.events.clear();
    }
    m_events = &events;
    m_inputNames = inputNames;
    // Each search is given the segment that took the previous event as its starting point: if
    // record 7 went into segment 2, the search for record 8 starts from 2. An event that lies in
    // no segment is left out and does not move the starting point.
    int from = 0;
    for (std::size_t record = 0; record < events.size(); ++record) {
        const int segment = FindSegment(m_segments, from, events[record].m_time);
        if (segment == -1) {
            continue;
        }
        from = segment;
        m_segments[segment].events.push_back(static_cast<std::uint32_t>(record));
    }
}

// Resolves two indexes in turn: for a segment whose events are {4, 9}, event 1 means record 9 of
// the day. Both indexes must be in range and events must have been attached, as nothing is checked
// here.
CString CUserPlaybackEventList_Range::GetEventLabel(std::size_t segment, std::size_t event) const {
    return EventLabel((*m_events)[m_segments[segment].events[event]], m_inputNames);
}

void CUserPlaybackEventList_Range::FillTree() {
    // Deleting the tree's items makes every stored handle invalid, the menu's included, so all of
    // them are forgotten first.
    m_items.clear();
    m_eventItems.clear();
    m_menuItem = nullptr;
    if (m_tree == nullptr) {
        return;
    }
    m_tree->DeleteAllItems();
    const COLORREF eventColour = EventColour();
    std::vector<HTREEITEM> unordered;
    for (const SSegmentNode& segment : m_segments) {
        HTREEITEM root = m_tree->InsertItem(segment.label, 0, 0, nullptr, nullptr);
        if (root == nullptr) {
            // A segment whose root could not be inserted is skipped with its events, since they
            // would have no parent.
            continue;
        }
        m_items[root] = {SRangeItem::kSegment, segment.start, segment.end};
        m_tree->SetItemColor(root, segment.events.empty() ? kSegmentWithoutEvents : kSegmentWithEvents);
        for (const std::uint32_t record : segment.events) {
            const SSearchEventDataIo& event = (*m_events)[record];
            HTREEITEM item = m_tree->InsertItem(EventLabel(event, m_inputNames), 0, 0, root, nullptr);
            if (item != nullptr) {
                m_eventItems.push_back({item, record});
                m_tree->SetItemColor(item, eventColour);
            }
        }
        // Only segments whose events are out of order are sorted by the tree, which spares a
        // callback-driven sort for the others. Times of 10:00, 10:05, 10:02 mark the root for
        // sorting; equal neighbours count as ordered.
        if (!std::is_sorted(segment.events.begin(), segment.events.end(), [this](auto a, auto b) {
                return (*m_events)[a].m_time < (*m_events)[b].m_time;
            })) {
            unordered.push_back(root);
        }
    }
    // Sorting asks for the items' times, which are found by handle.
    std::sort(m_eventItems.begin(), m_eventItems.end(), [](const SEventItem& a, const SEventItem& b) {
        // std::less gives a total order even for unrelated pointers, which a plain comparison does
        // not promise. The binary search in FindItem must use this same order.
        return std::less<HTREEITEM>()(a.item, b.item);
    });
    for (HTREEITEM root : unordered) {
        m_tree->SortChildren(root);
    }
}

std::optional<SRangeItem> CUserPlaybackEventList_Range::FindItem(HTREEITEM item) const {
    // This map is searched first so that a range widened by ClipMenuNode wins over the times in
    // the event's record.
    if (const auto found = m_items.find(item); found != m_items.end()) {
        return found->second;
    }
    const auto event =
        std::lower_bound(m_eventItems.begin(), m_eventItems.end(), item,
                         [](const SEventItem& a, HTREEITEM b) { return std::less<HTREEITEM>()(a.item, b); });
    // The lower bound may be the next larger handle, so equality is still to be checked. A null
    // handle is never stored and ends here as not found.
    if (event == m_eventItems.end() || event->item != item) {
        return std::nullopt;
    }
    const SSearchEventDataIo& record = (*m_events)[event->record];
    return SRangeItem{SRangeItem::kEvent, record.m_time, record.m_time2};
}

int CUserPlaybackEventList_Range::Compare(HTREEITEM a, HTREEITEM b) {
    const std::optional<SRangeItem> first = FindItem(a);
    const std::optional<SRangeItem> second = FindItem(b);
    if (!first || !second) {
        return 0;
    }
    // The result is 1 only if b starts before a; equal starts, like handles that are not found,
    // give 0.
    return second->start < first->start ? 1 : 0;
}

void CUserPlaybackEventList_Range::SetPlayTime(COleDateTime time) {
    if (m_tree == nullptr) {
        return;
    }
    // The map also holds events with a widened range, hence the test of the kind. It is ordered by
    // handle, not by time, so where two segments share a boundary the lower handle is selected. A
    // time in a gap between segments leaves the selection alone.
    for (const auto& [item, range] : m_items) {
        if (range.kind == SRangeItem::kSegment && range.start <= time && time <= range.end) {
            m_tree->SelectItem(item);
            return;
        }
    }
}

// The node the operator opened the menu on, though the play time may have selected another since; a
// command that came without the menu takes the selected node.
void CUserPlaybackEventList_Range::ClipMenuNode() {
    // Taking the handle also empties m_menuItem, so a later command that came without the menu is
    // not applied to this node.
    HTREEITEM node = std::exchange(m_menuItem, nullptr);
    if (node == nullptr && m_tree != nullptr) {
        node = m_tree->GetSelectedItem();
    }
    std::optional<SRangeItem> found = FindItem(node);
    if (!found) {
        return;
    }
    SRangeItem& range = *found;
    // An event without an end is clipped as the two minutes around it; the node keeps that range.
    if (range.end < range.start || range.end.GetStatus() != COleDateTime::valid) {
        // The start is copied because it is overwritten before the end is worked out: an event at
        // 10:15:00 becomes 10:14:00 to 10:16:00.
        const COleDateTime at = range.start;
        range.start = at - COleDateTimeSpan(0, 0, 1, 0);
        range.end = at + COleDateTimeSpan(0, 0, 1, 0);
        m_items[node] = range;
    }
    IKzPlayBackMain* page = m_data != nullptr ? m_data->GetOwner() : nullptr;
    if (page != nullptr) {
        page->ClipRange(range.start, range.end, nullptr);
    }
}

int CUserPlaybackEventList_Range::OnTreeEvent(IThemeEvent* event) {
    const CString name = event->GetName();
    if (event->IsType("CThemeEventMouse") && event->GetParam1() == CThemeEventMouse::kRightClick) {
        if (name == kTreeName && m_tree != nullptr) {
            // The tree selects the node under the mouse before it tells of the click.
            m_menuItem = m_tree->GetSelectedItem();
        }
        // The menu hangs on the child that sent the click, looked up by the event's name. A
        // missing child, or one that holds no menu, simply opens nothing, and the click still
        // counts as handled.
        auto* sender = dynamic_cast<IThemeExtObjectHolder*>(FindChild<IThemeElement>(this, name));
        IThemeExtObject* menu = sender != nullptr ? sender->GetExtObject() : nullptr;
        if (menu != nullptr) {
            menu->Open(kOpenAtMouse);
        }
        return 1;
    }
    if (event->IsType("CThemeEventMouse") && event->GetParam1() == CThemeEventMouse::kDoubleClick &&
        name == kTreeName) {
        const std::optional<SRangeItem> found =
            m_tree != nullptr ? FindItem(m_tree->GetSelectedItem()) : std::nullopt;
        // An item whose start is the zero date has no place to play from, so the double click is
        // taken without effect.
        if (found && static_cast<double>(found->start) >= kNoTime && m_eventMsg != nullptr) {
            m_eventMsg->PlayAt(found->start);
        }
        return 1;
    }
    if (name == "MenuClip") {
        ClipMenuNode();
        return 1;
    }
    return 0;
}

int CUserPlaybackEventList_Range::OnEvent(IThemeEvent* event) {
    CThemeControlUserImp::OnEvent(event);
    // Events from "Filter" are taken before the tree handling sees them, as this list has no
    // filter to run.
    if (event->GetName() == "Filter") {
        return 1;
    }
    return OnTreeEvent(event);
}
