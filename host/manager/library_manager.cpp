// The client's library manager: every module's library object registers here at load, and creation by
// class name walks them.
#include <mutex>
#include <vector>

#include "frame/model/library.h"
#include "platform/window/win32.h"

namespace {

class CLibraryManager final : public IVOVIZAMgr {
  public:
    int AddLIB(IVOVIZA* library) override {
        if (library == nullptr) {
            return 0;
        }
        const std::lock_guard lock(m_mutex);
        for (IVOVIZA* known : m_libraries) {
            if (known == library) {
                return 1;
            }
        }
        m_libraries.push_back(library);
        return 1;
    }

    IVOVIZA* GetFirstLIB() override {
        t_cursor = 0;
        return LibraryAtCursor();
    }

    IVOVIZA* GetNextLIB() override {
        ++t_cursor;
        return LibraryAtCursor();
    }

  private:
    IVOVIZA* LibraryAtCursor() {
        const std::lock_guard lock(m_mutex);
        return t_cursor < m_libraries.size() ? m_libraries[t_cursor] : nullptr;
    }

    std::mutex m_mutex;
    std::vector<IVOVIZA*> m_libraries;
    // Each thread walks with a cursor of its own, so a worker creating objects by name never moves the
    // UI thread's walk.
    static thread_local std::size_t t_cursor;
};

thread_local std::size_t CLibraryManager::t_cursor = 0;

}  // namespace

extern "C" __declspec(dllexport) IVOVIZAMgr* DVRGetLIBMgr() {
    static CLibraryManager manager;
    return &manager;
}
