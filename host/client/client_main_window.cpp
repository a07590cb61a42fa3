#include "host/client/client_main_window.h"

#include <array>

#include "contracts/kz_play_back_main.h"
#include "contracts/user_playback_event_list.h"
#include "frame/element_helpers.h"
#include "host/client/client_layout.h"
#include "host/client/client_look.h"
#include "host/client/client_text.h"
#include "host/data/sample/sample_data.h"
#include "platform/data/kz_data_info.h"
#include "platform/data/kz_search_day.h"

namespace {

constexpr UINT kTreeId = 1;
constexpr UINT kCalendarId = 2;
constexpr UINT kMapId = 3;
constexpr UINT kWallId = 4;
constexpr UINT kFirstListButtonId = 50;
// Posted once the window is up, so that the start actions run inside the message loop.
constexpr UINT kStartMessage = WM_APP + 1;

constexpr char kPageClass[] = "UserPlaybackMain";
// Another module of the client: once loaded, its "CKzVideoPlayback" is found by name through the
// library manager. It stays loaded for the life of the process.
constexpr char kVideoEngineFile[] = "KzVideoEngine.dll";
constexpr char kPageMarkup[] = "Kz_UserPlaybackMain.xaml";
// The play button of the page's playback bar.
constexpr char kPlayButton[] = "Play";

struct SEventListClass {
    const char* className;
    // Given to a list that names no markup of its own, as the page is given its own.
    const char* markup;
    const char* titleKey;
    const char* fallback;
};

// The lists of the side pane, in the order the page is given them.
constexpr std::array kEventListClasses{
    SEventListClass{"UserPlaybackEventList_Alarm", "Kz_EventListAlarm.xaml", "Sys_Alarm", "报警"},
    SEventListClass{"UserPlaybackEventList_File", "Kz_EventListFile.xaml", "Client_File", "文件"},
    SEventListClass{"UserPlaybackEventList_Log", "Kz_EventListLog.xaml", "Sys_Log", "日志"},
    SEventListClass{"UserPlaybackEventList_Range", "Kz_EventListRange.xaml", "Client_Range", "录像段"},
    SEventListClass{"UserPlaybackEventList_UserExdata", "Kz_EventListUserExdata.xaml", "Client_IoState",
                    "IO状态"},
    // The vehicle information of the played frame; it follows the page like the lists and has no markup.
    SEventListClass{"UserFrameInfo", nullptr, "Client_FrameInfo", "车辆信息"},
};

// The markup file of the control, unless it names one itself.
void GiveMarkup(IThemeElement* element, const char* markup) {
    if (markup == nullptr) {
        return;
    }
    if (auto* user = dynamic_cast<IThemeControlUser*>(element);
        user != nullptr && user->GetConfigSource().IsEmpty()) {
        user->SetConfigSource(markup);
    }
}

// Room around a tab button's label, both sides together, and the gap to the next button.
constexpr int kTabLabelPadding = 16;
constexpr int kTabButtonGap = 2;

// The width a tab button needs to show its label whole, gap included.
int TabButtonWidth(HWND button) {
    char text[256] = {};
    const int length = GetWindowTextA(button, text, sizeof text);
    SIZE extent{};
    const HDC dc = GetDC(button);
    const HGDIOBJ previous = SelectObject(dc, client_look::Font());
    GetTextExtentPoint32A(dc, text, length, &extent);
    SelectObject(dc, previous);
    ReleaseDC(button, dc);
    return extent.cx + kTabLabelPadding + kTabButtonGap;
}

constexpr int kDefaultWidth = 1280;
constexpr int kDefaultHeight = 800;

CString ReadProgramIni(const CString& folder, const char* key) {
    char text[256] = {};
    GetPrivateProfileStringA("System", key, "", text, sizeof text, (folder + "program.ini").GetString());
    return CString(text);
}

}  // namespace

CClientMainWindow::CClientMainWindow(const SClientOptions& options, CString programFolder)
    : m_options(options), m_programFolder(std::move(programFolder)) {
    SetWidth(kDefaultWidth);
    SetHeight(kDefaultHeight);
    // An operator works in this window all day: it takes the screen.
    StoreWindowState(WindowStateType::Maximized);
}

CClientMainWindow::~CClientMainWindow() {
    ClosePage();
}

CKzDataInfo* CClientMainWindow::GetDataInfo() {
    return CKzDataInfo::GetData();
}

BOOL CClientMainWindow::OnInitDialog() {
    SetTitle((ReadProgramIni(m_programFolder, "title") + " " + ReadProgramIni(m_programFolder, "Version"))
                 .GetString());
    // Without a window manager, maximising alone leaves the window at its first size: it is given the
    // work area itself, its sizing borders just outside it as a maximised window's are.
    RECT work{};
    if (GetWindowState() == WindowStateType::Maximized &&
        SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0)) {
        const HWND window = GetSafeHwnd();
        const DWORD borders = static_cast<DWORD>(GetWindowLongPtrA(window, GWL_STYLE)) & ~WS_CAPTION;
        AdjustWindowRectEx(&work, borders, FALSE, static_cast<DWORD>(GetWindowLongPtrA(window, GWL_EXSTYLE)));
        SetWindowPos(window, nullptr, work.left, work.top, work.right - work.left, work.bottom - work.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    CreateComponents();
    LoadRecorders();
    CreatePage();
    // After the page, which registers itself in Init: the client hears a choice once the page has
    // made the node its search source.
    m_tree.AddObserver(this);
    PostMessageA(GetSafeHwnd(), kStartMessage, 0, 0);
    return TRUE;
}

void CClientMainWindow::CreateComponents() {
    CWnd* self = GetParentWnd();
    const RECT empty{0, 0, 1, 1};
    m_tree.Create(self, empty, kTreeId);
    m_calendar.Create(self, empty, kCalendarId);
    m_map.Create(self, empty, kMapId);
    m_wall.Create(self, empty, kWallId);
    m_placeholder = CreateWindowExA(0, "STATIC", "", WS_CHILD | SS_CENTER | SS_NOPREFIX, 0, 0, 1, 1,
                                    GetSafeHwnd(), nullptr, GetModuleHandleA(nullptr), nullptr);
    client_look::UseFont(m_placeholder);
}

void CClientMainWindow::LoadRecorders() {
    // The sample recorders are written on the first start and kept; later starts only register them.
    const CString folder = m_options.dataFolder.IsEmpty() ? DefaultSampleFolder() : m_options.dataFolder;
    if (EnsureSampleData(folder.GetString()) == 0) {
        m_tree.SetInfoText(ClientText("Client_NoRecorders", "没有设备") + ": " + folder);
    } else {
        RegisterSampleDevices(folder.GetString());
    }
    m_tree.LoadDevices(*CKzDataInfo::GetData());
}

void CClientMainWindow::CreatePage() {
    LoadLibraryA((m_programFolder + kVideoEngineFile).GetString());
    if (!m_module.Load(m_programFolder)) {
        SetWindowTextA(m_placeholder, PageMissingText().GetString());
        return;
    }
    m_pageObject = m_module.Create(kPageClass);
    m_page = dynamic_cast<IKzPlayBackMain*>(m_pageObject.Get());
    m_pageElement = m_page != nullptr ? m_page->GetElement() : nullptr;
    if (m_pageElement == nullptr) {
        m_page = nullptr;
        m_pageObject = TRefPtr<IDVRObject>();
        SetWindowTextA(m_placeholder, PageMissingText().GetString());
        CreateEventLists();
        return;
    }
    GiveMarkup(m_pageElement, kPageMarkup);
    AddChildElement(m_pageElement, nullptr);
    m_pageElement->CreateElement(this);
    m_page->Init(this, this);
    m_page->SetCalendar(&m_calendar);
    m_page->SetMapMain(&m_map);
    m_page->SetVideoWall(&m_wall);
    m_page->SetSubPane(&m_pane);
    CreateEventLists();
    m_page->Activate(1);
}

void CClientMainWindow::CreateEventLists() {
    for (const SEventListClass& listClass : kEventListClasses) {
        SEventList list;
        list.title = ClientText(listClass.titleKey, listClass.fallback);
        list.object = m_module.IsLoaded() ? m_module.Create(listClass.className) : TRefPtr<IDVRObject>();
        list.element = dynamic_cast<IThemeElement*>(list.object.Get());
        const UINT id = kFirstListButtonId + static_cast<UINT>(m_lists.size());
        list.button =
            CreateWindowExA(0, "BUTTON", list.title.GetString(), WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, 0, 0,
                            1, 1, GetSafeHwnd(), reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)),
                            GetModuleHandleA(nullptr), nullptr);
        EnableWindow(list.button, list.element != nullptr);
        if (list.element != nullptr) {
            GiveMarkup(list.element, listClass.markup);
            AddChildElement(list.element, nullptr);
            list.element->CreateElement(this);
            if (m_page != nullptr) {
                m_page->AddEventList(dynamic_cast<IUserPlaybackEventList*>(list.object.Get()));
            }
        }
        m_lists.push_back(std::move(list));
    }
    ShowEventList(0);
}

void CClientMainWindow::ShowEventList(size_t index) {
    m_shownList = index;
    for (size_t i = 0; i < m_lists.size(); ++i) {
        client_look::MarkChosen(m_lists[i].button, i == index);
        if (m_lists[i].element != nullptr) {
            m_lists[i].element->SetVisibility(i == index ? VisibilityType::Visible
                                                         : VisibilityType::Collapsed);
        }
    }
    UpdateLayout();
    InvalidateRect(GetSafeHwnd(), nullptr, FALSE);
}

CString CClientMainWindow::PageMissingText() const {
    return ClientText("Client_PageMissing", "回放页面不可用") + "\n\n" + m_module.GetError();
}

void CClientMainWindow::OnSelectItem(CString nodeName, int /*nodeType*/) {
    // The tree has made the node the search source before it told anyone.
    if (m_page == nullptr && !m_ownSearch) {
        m_ownSearch = std::make_unique<CKzSearchDay>();
        m_calendar.SetSearchDay(m_ownSearch.get());
    }
    m_calendar.RefreshDays();
    if (const SDataDeviceInfo* device = CKzDataInfo::GetData()->GetDevices().GetData(nodeName)) {
        m_map.ShowDevice(device->m_name);
    }
    // The page's handling of the choice, and the day search that follows it at start, keep the thread
    // busy for a while: what the choice changed on screen is painted first.
    RedrawWindow(GetSafeHwnd(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void CClientMainWindow::RunStartActions() {
    // The window's parts would get their first paint only once the queue runs dry, which the start's
    // searches may put off for a while: they are painted before anything starts.
    RedrawWindow(GetSafeHwnd(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    if (!m_options.openFile.IsEmpty()) {
        if (m_page != nullptr) {
            m_page->OpenFile(m_options.openFile);
        }
        return;
    }
    CString device = m_options.device;
    CDataDeviceInfo& devices = CKzDataInfo::GetData()->GetDevices();
    for (int i = 0; i < devices.GetCount() && !device.IsEmpty(); ++i) {
        if (devices.GetAt(i)->m_name == device) {
            device = devices.GetAt(i)->m_key;
        }
    }
    if (device.IsEmpty() || !m_tree.SelectByKey(device)) {
        return;
    }
    SKzSearchDay day;
    COleDateTime wanted;
    if (!m_options.day.IsEmpty() && wanted.ParseDateTime(m_options.day.GetString())) {
        day = SKzSearchDay{wanted.GetYear(), wanted.GetMonth(), wanted.GetDay()};
    } else if (!m_calendar.GetLastDay(day)) {
        return;
    }
    // The wait dialog of the day search runs inside the pick: once it returns, the day is loaded.
    if (m_calendar.PickDay(day.m_year, day.m_month, day.m_day)) {
        PressPlay();
    }
}

void CClientMainWindow::PressPlay() {
    IThemeElement* play = FindChild<IThemeElement>(m_pageElement, kPlayButton);
    if (play == nullptr) {
        return;
    }
    // Posted as the mouse would post them, so that the page hears the click as the operator's.
    const CPoint centre = play->GetElementRect().CenterPoint();
    const LPARAM at = MAKELPARAM(centre.x, centre.y);
    PostMessageA(GetSafeHwnd(), WM_MOUSEMOVE, 0, at);
    PostMessageA(GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(GetSafeHwnd(), WM_LBUTTONUP, 0, at);
}

void CClientMainWindow::OnPaneChanged() {
    UpdateLayout();
}

void CClientMainWindow::Arrange(CRect rect) {
    // The page and the lists are placed below, each once: a pass of the window's own layout would first
    // spread them over the whole window, and their windows would show there until repainted.
    SetElementRect(rect);
    std::vector<int> tabWidths;
    for (const SEventList& list : m_lists) {
        tabWidths.push_back(TabButtonWidth(list.button));
    }
    const bool full = m_wall.GetFullWindow() != 0;
    const bool bottomArea = m_pane.GetBottomArea() != 0;
    const SIZE calendarSize = m_calendar.GetMinimumSize();
    const int pageWidth = PageWidthNeeded(rect.Height());
    const RECT tabStrip = SClientLayout::Compute(rect, calendarSize, full, bottomArea, 1, pageWidth).listTabs;
    const int tabRows = TabRowsNeeded(tabStrip.right - tabStrip.left, tabWidths);
    const SClientLayout layout =
        SClientLayout::Compute(rect, calendarSize, full, bottomArea, tabRows, pageWidth);
    const std::vector<RECT> tabs = LayOutTabs(layout.listTabs, tabWidths, tabRows);
    auto place = [](CWnd& window, const RECT& where) {
        client_look::PlaceWindow(window.GetSafeHwnd(), where);
    };
    for (CWnd* window : std::array<CWnd*, 3>{&m_tree, &m_calendar, &m_map}) {
        window->ShowWindow(full ? SW_HIDE : SW_SHOW);
    }
    place(m_tree, layout.tree);
    place(m_calendar, layout.calendar);
    place(m_map, layout.map);
    place(m_wall, layout.video);
    if (m_pageElement != nullptr) {
        const CRect page(layout.page);
        m_pageElement->SetVisibility(full ? VisibilityType::Collapsed : VisibilityType::Visible);
        m_pageElement->Measure(CSize(page.Width(), page.Height()));
        m_pageElement->Arrange(page);
    }
    ShowWindow(m_placeholder, m_pageElement == nullptr && !full ? SW_SHOW : SW_HIDE);
    RECT placeholder = layout.page;
    placeholder.top += (placeholder.bottom - placeholder.top) / 3;
    client_look::PlaceWindow(m_placeholder, placeholder);
    for (size_t i = 0; i < m_lists.size(); ++i) {
        SEventList& list = m_lists[i];
        const RECT& tab = tabs[i];
        ShowWindow(list.button, full ? SW_HIDE : SW_SHOW);
        client_look::PlaceWindow(
            list.button, RECT{tab.left, tab.top, tab.right - kTabButtonGap, tab.bottom - kTabButtonGap});
        if (list.element != nullptr) {
            const CRect where = full || i != m_shownList ? CRect() : CRect(layout.lists);
            list.element->Measure(CSize(where.Width(), where.Height()));
            list.element->Arrange(where);
        }
    }
}

int CClientMainWindow::PageWidthNeeded(int height) const {
    // Offered no width, the page asks for what its rows of controls need whole; what stretches asks
    // for nothing.
    return m_pageElement != nullptr ? m_pageElement->Measure(CSize(0, height)).cx : 0;
}

void CClientMainWindow::ClosePage() {
    if (m_closed) {
        return;
    }
    m_closed = true;
    if (m_page != nullptr) {
        m_page->Close();
    }
    for (SEventList& list : m_lists) {
        if (list.element != nullptr) {
            list.element->DestroyElement();
            DelChildElement(list.element);
        }
    }
    if (m_pageElement != nullptr) {
        m_pageElement->DestroyElement();
        DelChildElement(m_pageElement);
    }
}

BOOL CClientMainWindow::PreTranslateMessage(MSG* message) {
    // With the focused window hidden by full-window mode, keys reach the window as system keys.
    const bool keyDown = message->message == WM_KEYDOWN || message->message == WM_SYSKEYDOWN;
    if (keyDown && message->wParam == VK_ESCAPE && m_wall.GetFullWindow() != 0) {
        m_wall.SetFullWindow(0);
        return TRUE;
    }
    return FALSE;
}

void CClientMainWindow::OnUnloaded() {
    ClosePage();
    PostQuitMessage(0);
}

LRESULT CClientMainWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case kStartMessage:
            RunStartActions();
            return 0;
        case WM_CTLCOLORSTATIC: {
            HDC dc = reinterpret_cast<HDC>(wParam);
            SetTextColor(dc, client_look::kTextDim);
            SetBkColor(dc, client_look::kWindow);
            return reinterpret_cast<LRESULT>(client_look::WindowBrush());
        }
        case WM_CTLCOLORBTN:
            // The tab buttons draw every pixel themselves: an erase would only blank them until their
            // paint comes, which the start's long searches put off for seconds.
            return reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
        case WM_DRAWITEM:
            client_look::DrawButton(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
            return TRUE;
        case WM_COMMAND: {
            const UINT id = LOWORD(wParam);
            if (HIWORD(wParam) == BN_CLICKED && id >= kFirstListButtonId &&
                id < kFirstListButtonId + m_lists.size()) {
                ShowEventList(id - kFirstListButtonId);
                return 0;
            }
            break;
        }
        default:
            break;
    }
    return CThemeWindow::WindowProc(message, wParam, lParam);
}
