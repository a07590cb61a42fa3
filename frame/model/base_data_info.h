#pragma once
// The keyed record set of the shared data library's tables. Every module compiles it from this header,
// and the module exports the instances for the client's record types.

#include <cstdint>
#include <cstring>
#include <map>
#include <vector>

#include "platform/window/cstring.h"
#include "platform/window/export.h"
#include "platform/window/file.h"

// Key order of the record sets: byte-wise, case-sensitive.
struct CDataKeyLess {
    bool operator()(const CString& a, const CString& b) const {
        return std::strcmp(a.GetString(), b.GetString()) < 0;
    }
};

// Records by text key (the set owns them), by numeric id and in order of addition. Every record T begins
// with `LONG m_id`, `CString m_key` and `CString m_name`, and is copyable and default-constructible.
// Ids are unique within a set: a record never takes an id that another record still holds, so the id view
// and the key view always name the same records.
// Members are defined after the class, not in it: the compiler exports a class's members from the module
// only when they are not inline in the class.
template <class T>
class KZ_SHARED_API CBaseDataInfo {
  public:
    CBaseDataInfo() = default;
    // The views point into the key map, so a set is never copied.
    CBaseDataInfo(const CBaseDataInfo&) = delete;
    CBaseDataInfo& operator=(const CBaseDataInfo&) = delete;
    virtual ~CBaseDataInfo();

  protected:
    // Removes the first entry of the order view whose record has the key; the id is not consulted.
    virtual int DeleteDataSetVector(LONG id, CString key);

  public:
    // Stores a copy under the next free id. An empty key becomes the id as decimal text, then an empty
    // name becomes the key. A key that is already present is refused with 0 and uses up no id.
    virtual int AddData(const T& record);
    virtual int DeleteData(CString key);
    virtual T* GetData(LONG id);
    virtual T* GetData(CString key);

    // Hooks for sets that store their records in a file; the plain set stores nothing.
    virtual void Write(CFile* file, const T& record);
    virtual void Read(CFile* file, T* record);

    // Reads a little-endian 32-bit count, then that many records through Read. Records are added to what
    // the set holds; a short or unreadable file ends the reading quietly and keeps what was added.
    virtual void ReadFile(CFile* file);

    // Loading from the web server belongs to derived sets (the name is the interface's own).
    virtual int LoadFormWebServer(unsigned long* result);

    void Init();

    // Read-only walks for the library's tables, in order of addition.
    int GetCount() const;
    T* GetAt(int index) const;

  protected:
    static bool ReadExactly(CFile* file, void* buffer, UINT size);

    int DeleteDataSet(CString key);
    int DeleteDataSetId(LONG id);

    LONG m_nextId = 0;
    std::map<CString, T, CDataKeyLess> m_byKey;
    std::map<LONG, T*> m_byId;
    std::vector<T*> m_inOrder;
};

template <class T>
CBaseDataInfo<T>::~CBaseDataInfo() {
    m_inOrder.clear();
    m_byId.clear();
    m_byKey.clear();
}

template <class T>
int CBaseDataInfo<T>::DeleteDataSetVector(LONG /*id*/, CString key) {
    for (auto it = m_inOrder.begin(); it != m_inOrder.end(); ++it) {
        if ((*it)->m_key == key) {
            m_inOrder.erase(it);
            return 1;
        }
    }
    return 0;
}

template <class T>
int CBaseDataInfo<T>::AddData(const T& record) {
    T copy = record;
    LONG id = m_nextId;
    while (m_byId.count(id) != 0) {
        ++id;
    }
    copy.m_id = id;
    if (copy.m_key.IsEmpty()) {
        copy.m_key.Format("%d", static_cast<int>(id));
    }
    if (copy.m_name.IsEmpty()) {
        copy.m_name = copy.m_key;
    }
    auto [it, inserted] = m_byKey.emplace(copy.m_key, copy);
    if (!inserted) {
        return 0;
    }
    T* stored = &it->second;
    m_byId[id] = stored;
    m_inOrder.push_back(stored);
    m_nextId = id + 1;
    return 1;
}

template <class T>
int CBaseDataInfo<T>::DeleteData(CString key) {
    const auto found = m_byKey.find(key);
    if (found == m_byKey.end()) {
        return 0;
    }
    T* record = &found->second;
    const auto byId = m_byId.find(record->m_id);
    if (byId != m_byId.end() && byId->second == record) {
        m_byId.erase(byId);
    }
    DeleteDataSetVector(record->m_id, key);
    m_byKey.erase(found);
    return 1;
}

template <class T>
T* CBaseDataInfo<T>::GetData(LONG id) {
    const auto found = m_byId.find(id);
    return found == m_byId.end() ? nullptr : found->second;
}

template <class T>
T* CBaseDataInfo<T>::GetData(CString key) {
    const auto found = m_byKey.find(key);
    return found == m_byKey.end() ? nullptr : &found->second;
}

template <class T>
void CBaseDataInfo<T>::Write(CFile* /*file*/, const T& /*record*/) {}

template <class T>
void CBaseDataInfo<T>::Read(CFile* /*file*/, T* /*record*/) {}

template <class T>
void CBaseDataInfo<T>::ReadFile(CFile* file) {
    Init();
    if (file == nullptr) {
        return;
    }
    try {
        uint8_t bytes[4] = {};
        if (!ReadExactly(file, bytes, sizeof bytes)) {
            return;
        }
        const int32_t count = static_cast<int32_t>(
            static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
            static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24);
        for (int32_t i = 0; i < count; ++i) {
            T record{};
            Read(file, &record);
            AddData(record);
        }
    } catch (...) {
        // The file's records end here; the set keeps the ones read before.
    }
}

template <class T>
int CBaseDataInfo<T>::LoadFormWebServer(unsigned long* /*result*/) {
    return 0;
}

template <class T>
void CBaseDataInfo<T>::Init() {
    m_nextId = 0;
}

template <class T>
int CBaseDataInfo<T>::GetCount() const {
    return static_cast<int>(m_inOrder.size());
}

template <class T>
T* CBaseDataInfo<T>::GetAt(int index) const {
    return index >= 0 && index < GetCount() ? m_inOrder[static_cast<size_t>(index)] : nullptr;
}

template <class T>
bool CBaseDataInfo<T>::ReadExactly(CFile* file, void* buffer, UINT size) {
    return file->Read(buffer, size) == size;
}

template <class T>
int CBaseDataInfo<T>::DeleteDataSet(CString key) {
    return m_byKey.erase(key) != 0 ? 1 : 0;
}

template <class T>
int CBaseDataInfo<T>::DeleteDataSetId(LONG id) {
    return m_byId.erase(id) != 0 ? 1 : 0;
}
