#pragma once
// Modules that extend the client's window framework. A module's entry initialises its state on load and
// creates one link object for it; the link objects form the process-wide list through which resources
// are looked up (the modules in order of loading, then the program). The list owns the link objects: a
// module's are freed when the module ends its state, the rest when the process ends.

#include "platform/window/export.h"
#include "platform/window/win32.h"

struct AFX_EXTENSION_MODULE {
    BOOL bInitialized;
    HMODULE hModule;
    HMODULE hResource;
};

class KZ_WINDOW_API CDynLinkLibrary {
  public:
    // Adds itself to the list; made with new, freed by the list.
    explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL system = FALSE);
    CDynLinkLibrary(const CDynLinkLibrary&) = delete;
    CDynLinkLibrary& operator=(const CDynLinkLibrary&) = delete;
    virtual ~CDynLinkLibrary();

    HMODULE m_hModule;
    HMODULE m_hResource;
    BOOL m_bSystem;
};

// False for a null module.
KZ_WINDOW_API BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module);
// Frees the link objects of this module, or of every module when `all` is set.
KZ_WINDOW_API void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL all = FALSE);

// The program's module, and the module its resources come from by default.
KZ_WINDOW_API HINSTANCE AfxGetInstanceHandle();
KZ_WINDOW_API HINSTANCE AfxGetResourceHandle();
// How many link objects are in the list.
KZ_WINDOW_API int AfxGetLinkedModuleCount();
