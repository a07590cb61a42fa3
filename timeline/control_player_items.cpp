// The time-line's black-box tabs and what callers put into them: series, points, states and events.
#include "timeline/control_player.h"

#include "timeline/control_player_detail.h"

using namespace control_player_detail;

// Keeps the black-box tabs by id, together with the order in which they were made, and fills them
// with series, points and ranges. The public calls take m_lock once and then work through FindTab,
// TabFor, CreateTab and SetValueSeries. Those helpers take no lock themselves, because std::mutex
// must not be locked twice by one thread, so their callers have to hold it. Events and tick marks
// live in layers shared by the whole window, not in a tab.
SChartTab* CControlPlayer::FindTab(const CString& id) {
    const auto found = m_tabs.find(id);
    return found != m_tabs.end() ? &found->second : nullptr;
}

// Makes the tab on first use. The id enters m_tabOrder only then, so it stands there once however
// often the tab is set up. The reference stays valid while other tabs are added, since a std::map
// does not move its elements.
SChartTab& CControlPlayer::TabFor(const CString& id) {
    if (SChartTab* existing = FindTab(id)) {
        return *existing;
    }
    SChartTab& made = m_tabs[id];
    made.id = id;
    m_tabOrder.push_back(id);
    return made;
}

// For an id that exists already this replaces the heading, type and scale flag, but does not touch
// the series and points.
void CControlPlayer::CreateTab(const CString& id, const CString& title, const CString& unit, int decimals,
                               int type, int sameScale) {
    SChartTab& tab = TabFor(id);
    tab.title = title;
    tab.unit = unit;
    tab.decimals = decimals;
    tab.type = type;
    tab.sameScale = sameScale;
}

// Goes through TabFor, so an unknown id creates a tab; a caller that does not want that must check
// first.
void CControlPlayer::SetValueSeries(const CString& id, const SChartField& field) {
    TabFor(id).SetValueSeries(field.fieldName, field.title, field.unit, field.decimals, field.colour);
}

void CControlPlayer::AddLineTab(CString id, std::vector<SChartField>* fields, int sameScale) {
    // An empty list must end here: front() below needs an element, and the tab takes its title,
    // unit and decimals from the first field.
    if (fields == nullptr || fields->empty()) {
        return;
    }
    const std::lock_guard<std::mutex> guard(m_lock);
    const SChartField& first = fields->front();
    CreateTab(id, first.title, first.unit, first.decimals, static_cast<int>(EChartTabType::Value), sameScale);
    for (const SChartField& field : *fields) {
        SetValueSeries(id, field);
    }
}

// The tab is made even when names is null, and AddStateSeries can supply the series later.
void CControlPlayer::AddStateTab(CString id, std::vector<SStateName>* names, std::vector<int>* colours) {
    const std::lock_guard<std::mutex> guard(m_lock);
    CreateTab(id, "state", "", 0, static_cast<int>(EChartTabType::State), 1);
    // The colours are copied and converted to COLORREF, so the caller keeps its own list. A null
    // list gives an empty one.
    const std::vector<COLORREF> copied = colours != nullptr
                                             ? std::vector<COLORREF>(colours->begin(), colours->end())
                                             : std::vector<COLORREF>{};
    if (names == nullptr) {
        return;
    }
    for (const SStateName& name : *names) {
        TabFor(id).SetStateSeries(name.name, name.title, copied);
    }
}

int CControlPlayer::AddStateSeries(CString id, std::vector<SStateName>* names, std::vector<int>* colours) {
    // Having nothing to add also returns 1, and no tab is made for it.
    if (names == nullptr || names->empty()) {
        return 1;
    }
    const std::lock_guard<std::mutex> guard(m_lock);
    const std::vector<COLORREF> copied = colours != nullptr
                                             ? std::vector<COLORREF>(colours->begin(), colours->end())
                                             : std::vector<COLORREF>{};
    for (const SStateName& name : *names) {
        TabFor(id).SetStateSeries(name.name, name.title, copied);
    }
    return 1;
}

int CControlPlayer::SetStateColours(CString id, int, std::vector<int>* colours) {
    const std::lock_guard<std::mutex> guard(m_lock);
    SChartTab* tab = FindTab(id);
    // Only an unknown tab returns 0; this call never creates one.
    if (tab == nullptr) {
        return 0;
    }
    const std::vector<COLORREF> copied = colours != nullptr
                                             ? std::vector<COLORREF>(colours->begin(), colours->end())
                                             : std::vector<COLORREF>{};
    // Every series of the tab gets the same list, and a null argument empties the list of each.
    for (auto& entry : tab->series) {
        entry.second.stateColours = copied;
    }
    return 1;
}

void CControlPlayer::AddSensorTab(CString id, std::vector<SChartField>* fields) {
    const std::lock_guard<std::mutex> guard(m_lock);
    CreateTab(id, "state", "", 0, static_cast<int>(EChartTabType::Sensor), 1);
    if (fields == nullptr) {
        return;
    }
    for (const SChartField& field : *fields) {
        // Unit and decimals are fixed to none, whatever the field says; only name, title and
        // colour are taken over.
        TabFor(id).SetValueSeries(field.fieldName, field.title, "", 0, field.colour);
    }
}

// AddSensorTab takes the lock, so it must not be held here. Nothing in this path removes a sensor
// that is absent from the new list.
int CControlPlayer::SetSensorList(CString id, std::vector<SChartField>* fields) {
    AddSensorTab(id, fields);
    return 1;
}

void CControlPlayer::AddTrainTab(CString id, std::vector<SChartField>* fields) {
    if (fields == nullptr) {
        return;
    }
    // The four built-in series are appended to the caller's own vector, so the caller sees them
    // afterwards, and passing the same vector again appends them again. They also make front()
    // valid below when the list came in empty.
    for (const char* name : {"realSpeed", "speedLimit", "pipe", "mailStone"}) {
        SChartField field;
        field.fieldName = name;
        // The CString makes this a comparison of text; two plain char pointers would be compared
        // by address.
        field.unit = CString(name) == "mailStone" ? "" : "KM/H";
        field.firstValue = 1.0;
        fields->push_back(field);
    }
    const std::lock_guard<std::mutex> guard(m_lock);
    const SChartField& first = fields->front();
    CreateTab(id, first.title, first.unit, first.decimals, static_cast<int>(EChartTabType::Train), 1);
    for (const SChartField& field : *fields) {
        SetValueSeries(id, field);
    }
}

void CControlPlayer::AddEventTab(CString id) {
    const std::lock_guard<std::mutex> guard(m_lock);
    // The layer takes the tab's id as its name, which is what ClearTab compares with. There is one
    // layer, so a further event tab renames it.
    m_eventLayer.SetName(id, 0);
    CreateTab(id, "Event", "", 0, static_cast<int>(EChartTabType::Event), 1);
}

void CControlPlayer::SetEventLayer(CString, CString name, int value) {
    const std::lock_guard<std::mutex> guard(m_lock);
    m_eventLayer.SetName(name, value);
}

// The tab argument is ignored, as events from any tab go into the one layer.
void CControlPlayer::AddEventItem(CString, COleDateTime time) {
    const std::lock_guard<std::mutex> guard(m_lock);
    m_eventLayer.AddInterval(time);
}

void CControlPlayer::AddEvent(CString tab, COleDateTime time) {
    AddEventItem(tab, time);
}

// Only the start is kept, as a single point. No lock is taken here because AddStateItem takes it.
void CControlPlayer::AddSensorEvent(CString tab, COleDateTime start, COleDateTime, CString key) {
    AddStateItem(tab, start, key);
}

void CControlPlayer::AddStateItem(CString id, COleDateTime time, CString key) {
    const std::lock_guard<std::mutex> guard(m_lock);
    // The key and the time carry the information; the value is a constant 0.0. An unknown id gets
    // a tab without a heading.
    TabFor(id).AddPoint(key, "", time, 0.0, 0);
}

void CControlPlayer::GetTabFields(CString id, std::vector<SChartField>* fields) {
    const std::lock_guard<std::mutex> guard(m_lock);
    SChartTab* tab = FindTab(id);
    if (tab == nullptr || fields == nullptr) {
        return;
    }
    // Walks seriesOrder, so the fields come out in that order. They are appended, and what the
    // vector already held stays in front.
    for (const CString& key : tab->seriesOrder) {
        const SChartSeries* series = tab->FindSeries(key);
        if (series == nullptr) {
            continue;
        }
        SChartField field;
        field.title = series->title;
        field.fieldName = series->key;
        field.unit = series->unit;
        field.colour = series->colour;
        field.decimals = series->decimals;
        fields->push_back(field);
    }
}

// Unlike GetTabFields, this puts the series key into the title as well and leaves the unit alone.
// With a null vector it still tells whether the tab exists, by 1 or 0.
int CControlPlayer::GetSensorList(CString id, std::vector<SChartField>* fields) {
    const std::lock_guard<std::mutex> guard(m_lock);
    SChartTab* tab = FindTab(id);
    if (tab == nullptr) {
        return 0;
    }
    for (const CString& key : tab->seriesOrder) {
        const SChartSeries* series = tab->FindSeries(key);
        if (series == nullptr || fields == nullptr) {
            continue;
        }
        SChartField field;
        field.title = series->key;
        field.fieldName = series->key;
        field.colour = series->colour;
        fields->push_back(field);
    }
    return 1;
}

void CControlPlayer::SetTabFields(CString id, std::vector<SChartField>* fields) {
    if (fields == nullptr) {
        return;
    }
    const std::lock_guard<std::mutex> guard(m_lock);
    // Without this test SetValueSeries would create a tab for an unknown id.
    if (FindTab(id) == nullptr) {
        return;
    }
    for (const SChartField& field : *fields) {
        SetValueSeries(id, field);
    }
}

void CControlPlayer::SetTabRange(CString id, double minimum, double maximum) {
    // Done on the two parameters before locking: 5 to 5 becomes 0 to 5, and 0 to 0 becomes 0 to 1,
    // so such a range never has zero height.
    SpreadRange(maximum, minimum);
    const std::lock_guard<std::mutex> guard(m_lock);
    // A range for "A" also applies to a tab named "AN" if there is one. Current and full range are
    // set together, so any narrower current range is replaced.
    for (const CString& key : {id, id + "N"}) {
        if (SChartTab* tab = FindTab(key)) {
            tab->currentMaximum = tab->fullMaximum = maximum;
            tab->currentMinimum = tab->fullMinimum = minimum;
        }
    }
}

// The three tests are independent, so one id can clear the event layer, a tab's points and the
// tick marks in the same call. An unknown id does nothing.
void CControlPlayer::ClearTab(CString id) {
    const std::lock_guard<std::mutex> guard(m_lock);
    if (id == m_eventLayer.Name()) {
        m_eventLayer.Clear();
    }
    if (SChartTab* tab = FindTab(id)) {
        tab->ClearPoints();
    }
    if (id == "EventFlag") {
        m_tickLayer.Clear();
    }
}

void CControlPlayer::ClearAllTabs() {
    const std::lock_guard<std::mutex> guard(m_lock);
    // Only contents go: the tabs stay in m_tabs and m_tabOrder, ready to take new points without
    // being added again.
    for (auto& entry : m_tabs) {
        entry.second.ClearPoints();
    }
    m_eventLayer.Clear();
    m_tickLayer.Clear();
}
