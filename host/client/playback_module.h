#pragma once
#include "frame/model/ref_ptr.h"
#include "platform/window/cstring.h"
#include "platform/window/win32.h"

class IDVRObject;
class IVOVIZA;

// The playback module as the client meets it: a library found by its one entry, whose classes are
// then made by name. Loaded once and kept until the process ends, since its objects live that long.
class CPlaybackModule {
  public:
    // Loads Kz_Playback.dll from the folder; false, with a text for the operator, when it is missing
    // or is no module of this client.
    bool Load(const CString& folder);
    bool IsLoaded() const { return m_library != nullptr; }
    const CString& GetError() const { return m_error; }
    // A new object of the class with the caller's reference, or null; an unknown class sets the error.
    TRefPtr<IDVRObject> Create(const char* className);

  private:
    HMODULE m_module = nullptr;
    IVOVIZA* m_library = nullptr;
    CString m_error;
};
