#pragma once
#include <array>
#include <map>
#include <vector>

#include "platform/data/kz_search_day.h"
#include "platform/window/cstring.h"

struct SFilterCheck {
    int check = 1;  // 1 ticked, 0 not
    CString text;
};

// Which of a list's event records the operator wants to see, by type and by name. The name checks
// decide; the type checks only drive the filter dialog. Held by value in its list.
class CEventListFilter {
  public:
    static constexpr int kNameChecks = 0;
    static constexpr int kTypeChecks = 1;
    static constexpr int kAbsent = -1;

    using CheckMap = std::map<CString, SFilterCheck>;

    // The key of a record's name check: its type and its name joined by an underscore.
    static CString NameKey(const SSearchEventDataIo& record);
    static CString NameKey(const CString& type, const CString& name);

    // Rebuilds everything from the records, every key ticked. The records stay the caller's.
    void Init(std::vector<SSearchEventDataIo>* records);
    // The records whose name check is not 0 (unknown names pass), in source order; null before Init.
    // While no name is unticked, that is the source itself.
    std::vector<SSearchEventDataIo>* Filter();
    int GetCheck(const CString& key, int map) const;
    void SetCheck(int map, const CString& key, int value);
    void ClearChecks(int map);
    // The names of a type in order of first appearance, or null.
    const std::vector<CString>* FindNames(const CString& type) const;
    void AddCheck(int map, const CString& key, const CString& text, int value);
    void AddName(const CString& type, const CString& name);
    // Empties the checks, the names and the filtered records, and lets go of the source: the records of
    // a source the list no longer shows may be gone, or be another source's by now.
    void Clear();

    const CheckMap& GetChecks(int map) const { return m_checks[map]; }

  private:
    bool PassesEveryName() const;
    void SetCheckIfPresent(int map, const CString& key, int value);

    std::array<CheckMap, 2> m_checks;
    std::vector<SSearchEventDataIo>* m_source = nullptr;
    std::vector<SSearchEventDataIo> m_filtered;
    std::map<CString, std::vector<CString>> m_namesByType;
};
