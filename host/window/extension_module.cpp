/*
 * Keeps a locked, process-wide list of the link objects that extension modules create. A link
 * object enters the list in its constructor and leaves it in its destructor, while ending a module
 * takes its objects off the list and deletes them. Link objects must therefore come from new.
 */
#include "platform/window/extension_module.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

namespace {

// The process-wide list of link objects. Modules load and unload on any thread, so it is locked.
class LinkedModules {
  public:
    static LinkedModules& Instance() {
        static LinkedModules list;
        return list;
    }

    void Add(CDynLinkLibrary* link) {
        const std::lock_guard lock(m_lock);
        m_links.push_back(link);
    }

    // Called by a link object's destructor; a link freed by the list is already out of it.
    void Forget(CDynLinkLibrary* link) {
        const std::lock_guard lock(m_lock);
        std::erase(m_links, link);
    }

    void FreeLinksOf(HMODULE module, bool all) {
        // Declared before the locked block so that it outlives the lock; std::mutex cannot be
        // locked again by the thread that holds it.
        std::vector<std::unique_ptr<CDynLinkLibrary>> freed;
        {
            const std::lock_guard lock(m_lock);
            auto leaving = std::stable_partition(m_links.begin(), m_links.end(), [&](CDynLinkLibrary* link) {
                // True keeps the link. With `all` set, nothing is kept and the partition starts at
                // the beginning. The links that stay keep their order.
                return !all && link->m_hModule != module;
            });
            for (auto it = leaving; it != m_links.end(); ++it) {
                freed.emplace_back(*it);
            }
            m_links.erase(leaving, m_links.end());
        }
        // Destroyed outside the lock: each destructor calls Forget.
    }

    int Count() {
        const std::lock_guard lock(m_lock);
        return static_cast<int>(m_links.size());
    }

    // The links deleted here still call Forget, which works because the lock and the list are
    // destroyed only after this body ends.
    ~LinkedModules() { FreeLinksOf(nullptr, true); }

  private:
    LinkedModules() = default;

    std::mutex m_lock;
    std::vector<CDynLinkLibrary*> m_links;
};

}  // namespace

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL system)
    : m_hModule(state.hModule), m_hResource(state.hResource), m_bSystem(system) {
    LinkedModules::Instance().Add(this);
}

CDynLinkLibrary::~CDynLinkLibrary() {
    LinkedModules::Instance().Forget(this);
}

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module) {
    if (module == nullptr) {
        return FALSE;
    }
    // A repeated call succeeds but keeps the handles of the first one.
    if (!state.bInitialized) {
        state.hModule = module;
        state.hResource = module;
        state.bInitialized = TRUE;
    }
    return TRUE;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL all) {
    LinkedModules::Instance().FreeLinksOf(state.hModule, all != FALSE);
    if (!all) {
        // Lets a later AfxInitExtensionModule fill the state in again.
        state.bInitialized = FALSE;
    }
}

// Gives the handle of the program itself, even when called from a DLL.
HINSTANCE AfxGetInstanceHandle() {
    return GetModuleHandleA(nullptr);
}

HINSTANCE AfxGetResourceHandle() {
    return GetModuleHandleA(nullptr);
}

int AfxGetLinkedModuleCount() {
    return LinkedModules::Instance().Count();
}
