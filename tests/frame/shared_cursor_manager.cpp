// A library manager whose walk has one cursor for every thread, as the client's has: two threads that
// create objects by name at once then rely on the walks taking turns. Loaded as "VOVIZA.CORE" by the
// class-find probe.
#include <cstddef>
#include <mutex>
#include <vector>

#include "frame/model/library.h"

namespace {

class CSharedCursorManager final : public IVOVIZAMgr {
  public:
    int AddLIB(IVOVIZA* library) override {
        const std::lock_guard lock(m_mutex);
        m_libraries.push_back(library);
        return 1;
    }
    IVOVIZA* GetFirstLIB() override {
        m_cursor = 0;
        return LibraryAtCursor();
    }
    IVOVIZA* GetNextLIB() override {
        ++m_cursor;
        return LibraryAtCursor();
    }

  private:
    IVOVIZA* LibraryAtCursor() {
        const std::lock_guard lock(m_mutex);
        return m_cursor < m_libraries.size() ? m_libraries[m_cursor] : nullptr;
    }

    std::mutex m_mutex;
    std::vector<IVOVIZA*> m_libraries;
    std::size_t m_cursor = 0;  // not guarded: the walkers must take turns
};

}  // namespace

extern "C" __declspec(dllexport) IVOVIZAMgr* DVRGetLIBMgr() {
    static CSharedCursorManager manager;
    return &manager;
}
