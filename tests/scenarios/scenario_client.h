#pragma once
#include <functional>
#include <string>

#include "frame/model/ref_ptr.h"
#include "host/client/client_main_window.h"
#include "host/client/client_options.h"
#include "platform/theme/theme_window_base.h"

// The client as an operator starts it, in this test program: the program folder's module, video engine
// and markup, the sample recorders written into a folder of the scenario's own, and the user's, scratch
// and configuration folders there too, so that what the scenario makes lands where it can look.
// Dialogs confirm what they offer as soon as they are up. Input reaches the page as posted mouse
// messages at the centre of its elements, as the operator's clicks would. UI thread only.
class CScenarioClient {
  public:
    // name names the scenario's folder; a file to open that names no folder is one of the sample set; userIni
    // lines ("[Section]" or "key=value") go into the user's configuration before the client starts,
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
    std::string ConfigFolder() const { return m_folder + "Config\\"; }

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

    // A dialog of the theme that the page opens runs a loop of its own, inside the click that opened it.
    // The action is run from within that loop, on a timer, once such a dialog is up, with the dialog
    // found by its window; it runs again on every tick until it returns true.
    using DialogAction = std::function<bool(CThemeWindowBase& dialog)>;
    void WhenDialogUp(DialogAction action);
    bool DialogActionsDone() const;
    // A click at a point of a dialog's element given in parts of its width and height.
    static bool ClickIn(CThemeWindowBase& dialog, const char* name, double across = 0.5, double down = 0.5);

    // The text of a themed message box, or empty when the dialog is none.
    static CString MessageText(CThemeWindowBase& dialog);
    // An action that answers the next message box with its first button ("Ok" or "Yes") and keeps its
    // text in *text.
    static DialogAction AnswerMessage(CString* text);

    // Posts a click of the left button at a point of the window's client area.
    static void PostClick(HWND window, CPoint point);

    static CString ProgramFolder();

  private:
    std::string m_folder;
    TRefPtr<CClientMainWindow> m_window;
};

// Files in a folder, by a pattern such as "*.bmp", below it too when deep; full paths.
std::vector<std::string> FindFiles(const std::string& folder, const std::string& pattern, bool deep);
std::string ReadFileText(const std::string& path);
