#pragma once
#include <map>
#include <optional>
#include <vector>

#include "contracts/user_playback_event_list.h"
#include "eventlists/segment_ranges.h"
#include "frame/date_time_text.h"
#include "frame/theme_templates.h"
#include "platform/data/string_split.h"
#include "platform/theme/mfc_tree_ctrl.h"

class IThemeEleTextBlock;
class CKzSearchDay;

// What the tree keeps for each of its items.
struct SRangeItem {
    static constexpr int kSegment = 0;
    static constexpr int kEvent = 1;
    int kind = kSegment;
    COleDateTime start;
    COleDateTime end;
};

// The searched day as a tree: a root per continuous recording, the day's events under the recording
// that holds them. Follows the play time; plays or clips from a node. UI thread only.
class CUserPlaybackEventList_Range : public IUserPlaybackEventList,
                                     public IThemeSortInterface,
                                     public CThemeControlUserImp<CUserPlaybackEventList_Range> {
  public:
    CUserPlaybackEventList_Range& operator=(const CUserPlaybackEventList_Range&) { return *this; }

    IThemeElement* GetElement() override { return this; }
    void SetPlaybackData(IPlaybackData* data) override { m_data = data; }
    void Clear() override;
    // The search object empties the day's event records on its worker when the next day's search
    // starts: the tree lets go of them before.
    void ClearOneDay() override { Clear(); }
    void SetEventMsg(IUserPlaybackEventMsg* msg) override { m_eventMsg = msg; }
    void OnDayLoaded(int year, int month, int day) override;
    void OnLogLoaded() override { AddEvents(); }
    void SetPlayTime(COleDateTime time) override;

    int Compare(HTREEITEM a, HTREEITEM b) override;

    virtual void ReservedRangeOption(int) {}
    virtual void BuildSegments(CStringSplit* files);
    virtual void Reset();
    virtual void SetKeyColumn(const char* name) { m_source.SetKey(name); }

    int CreateElement(IThemeElement* parent) override;
    int DestroyElement() override;
    int OnEvent(IThemeEvent* event) override;

    void AddEvents();
    // Puts each event under the segment that holds it; inputs without a name are named by the map. The
    // records must stay until the next day or clear.
    void AttachEvents(const std::vector<SSearchEventDataIo>& events,
                      const std::map<CString, CString>& inputNames);
    void FillTree();
    const std::vector<SSegmentNode>& GetSegments() const { return m_segments; }
    // The label of a segment's event, as its item shows it.
    CString GetEventLabel(std::size_t segment, std::size_t event) const;

  private:
    int OnTreeEvent(IThemeEvent* event);
    void ClipMenuNode();
    std::optional<SRangeItem> FindItem(HTREEITEM item) const;

    IMFCTreeCtrl* m_tree = nullptr;
    IThemeEleTextBlock* m_title = nullptr;
    IUserPlaybackEventMsg* m_eventMsg = nullptr;
    SEventListColumn m_source;
    CKzSearchDay* m_search = nullptr;
    IPlaybackData* m_data = nullptr;
    // The segments' items, and the items of events whose range a clip has widened.
    std::map<HTREEITEM, SRangeItem> m_items;
    // An event's item and the place of its record in the day's events, ascending by item once the tree
    // is filled: a day may hold a hundred thousand events, each of which keeps its times in its record.
    struct SEventItem {
        HTREEITEM item;
        std::uint32_t record;
    };
    std::vector<SEventItem> m_eventItems;
    // The node the context menu was last opened on, until its command comes.
    HTREEITEM m_menuItem = nullptr;
    std::vector<SSegmentNode> m_segments;
    // The day's event records that the segments hold, and the names of inputs without one.
    const std::vector<SSearchEventDataIo>* m_events = nullptr;
    std::map<CString, CString> m_inputNames;
};
