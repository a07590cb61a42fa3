#pragma once
#include <functional>
#include <string>

#include "frame/model/ref_ptr.h"
#include "host/client/client_main_window.h"
#include "host/client/client_options.h"

// The client as an operator starts it, in this test program: the program folder's module, video engine
// and markup, the sample recorders written into a folder of the scenario's own, and the user's, scratch
// and configuration folders there too, so that what the scenario makes lands where it can look.
// Dialogs confirm what they offer as soon as they are up. Input reaches the page as posted mouse
// messages at the centre of its elements, as the operator's clicks would. UI thread only.
class CScenarioClient {
  public:
    // Writing the sample set and the first search take a few seconds under Wine.
    static constexpr DWORD kStartTimeoutMs = 60000;
    // A press of the bar, a file written, a dialog come and gone.
    static constexpr DWORD kStepTimeoutMs = 30000;
    static constexpr char kSampleBus[] = "DVR-BUS-0815";

    // name names the scenario's folder, which starts empty; a file to open that names no folder is one of the
    // sample set; userIni lines ("[Section]" or "key=value") go into the user's configuration before the
    // client starts,
    // "{folder}" in them standing for the scenario's folder.
    CScenarioClient(const std::string& name, SClientOptions options, const std::string& userIni = "");
    CScenarioClient(const CScenarioClient&) = delete;
    CScenarioClient& operator=(const CScenarioClient&) = delete;
    ~CScenarioClient();

    // False when the window could not be made; the reason is in the markup error.
    bool IsUp() const { return m_window && m_window->GetSafeHwnd() != nullptr; }
    CClientMainWindow& Window() { return *m_window.Get(); }
    HWND Handle() const { return m_window->GetSafeHwnd(); }
    // The scenario's own folder, ending with a backslash.
    const std::string& Folder() const { return m_folder; }
    std::string DataFolder() const { return m_folder + "SampleData\\"; }

    IThemeElement* Find(const char* name);
    // The text of a text block of the page, or empty.
    CString Text(const char* name);
    bool IsEnabled(const char* name);
    // A click at the centre of the element; false when it has no room on screen.
    bool Click(const char* name);
    // A click at a point given in parts of the element's width and height (0 to 1).
    bool ClickAt(const char* name, double across, double down);
    // Handles messages until the condition holds; false after the time.
    bool WaitUntil(const std::function<bool()>& condition, DWORD timeoutMs);
    // Until the page is up, has no wait dialog and every posted message is handled.
    bool WaitForQuiet(DWORD timeoutMs);
    // Presses the bar's snapshot button and waits until its bitmap is whole in the snapshot folder, the only
    // one there; its path, or empty.
    std::string Snapshot();
    std::string SnapshotFolder() const { return m_folder + "Config\\SaveImage\\"; }
    // Clicks the bar's button and waits until the bar's play state reads the text.
    bool Press(const char* button, const char* state);
    // The shown descendant window of that Windows class, and with that text if one is given, that lies
    // nearest the top left of the screen (the first video window's before the others'); or null.
    HWND FindShownWindow(const char* windowClass, const char* text = nullptr) const;

    // Posts a click of the left button at a point of the window's client area.
    static void PostClick(HWND window, CPoint point);

    static CString ProgramFolder();

  private:
    std::string m_folder;
    TRefPtr<CClientMainWindow> m_window;
};
