#include "eventlists/event_list_filter.h"

#include <algorithm>

CString CEventListFilter::NameKey(const CString& type, const CString& name) {
    CString key;
    key.Format("%s_%s", type.GetString(), name.GetString());
    return key;
}

CString CEventListFilter::NameKey(const SSearchEventDataIo& record) {
    return NameKey(record.m_type, record.m_name);
}

void CEventListFilter::Init(std::vector<SSearchEventDataIo>* records) {
    Clear();
    m_source = records;
    if (records == nullptr) {
        return;
    }
    for (const SSearchEventDataIo& record : *records) {
        AddCheck(kNameChecks, NameKey(record), record.m_name, 1);
        AddCheck(kTypeChecks, record.m_type, record.m_type, 1);
        AddName(record.m_type, record.m_name);
    }
}

std::vector<SSearchEventDataIo>* CEventListFilter::Filter() {
    if (m_source == nullptr) {
        return nullptr;
    }
    m_filtered.clear();
    // With every name ticked the records are their own filtered set: a day of a hundred thousand events
    // is not copied to show it whole.
    if (PassesEveryName()) {
        return m_source;
    }
    for (const SSearchEventDataIo& record : *m_source) {
        if (GetCheck(NameKey(record), kNameChecks) != 0) {
            m_filtered.push_back(record);
        }
    }
    return &m_filtered;
}

bool CEventListFilter::PassesEveryName() const {
    return std::none_of(m_checks[kNameChecks].begin(), m_checks[kNameChecks].end(),
                        [](const auto& entry) { return entry.second.check == 0; });
}

int CEventListFilter::GetCheck(const CString& key, int map) const {
    const auto found = m_checks[map].find(key);
    return found == m_checks[map].end() ? kAbsent : found->second.check;
}

void CEventListFilter::SetCheck(int map, const CString& key, int value) {
    SetCheckIfPresent(map, key, value);
}

void CEventListFilter::SetCheckIfPresent(int map, const CString& key, int value) {
    const auto found = m_checks[map].find(key);
    if (found != m_checks[map].end()) {
        found->second.check = value;
    }
}

void CEventListFilter::ClearChecks(int map) {
    for (auto& entry : m_checks[map]) {
        entry.second.check = 0;
    }
}

const std::vector<CString>* CEventListFilter::FindNames(const CString& type) const {
    const auto found = m_namesByType.find(type);
    return found == m_namesByType.end() ? nullptr : &found->second;
}

void CEventListFilter::AddCheck(int map, const CString& key, const CString& text, int value) {
    m_checks[map].try_emplace(key, value, text);
}

void CEventListFilter::AddName(const CString& type, const CString& name) {
    std::vector<CString>& names = m_namesByType[type];
    if (std::find(names.begin(), names.end(), name) == names.end()) {
        names.push_back(name);
    }
}

void CEventListFilter::Clear() {
    m_namesByType.clear();
    m_checks[kNameChecks].clear();
    m_checks[kTypeChecks].clear();
    m_filtered.clear();
    m_source = nullptr;
}
