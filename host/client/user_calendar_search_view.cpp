#include "host/client/user_calendar_search_view.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>

#include "host/client/client_look.h"

namespace {

constexpr UINT kCalendarId = 1;
// The control asks for at most this many months of day states at once (one before and after the
// months it shows, and up to twelve shown).
constexpr int kMostMonthsAsked = 14;
// Posted to mark the shown months once the control has finished turning them: Wine's month calendar
// turns its months without asking for their day states again.
constexpr UINT kMarkShownMonthsMessage = WM_APP + 1;

SYSTEMTIME DayTime(int year, int month, int day) {
    SYSTEMTIME time{};
    time.wYear = static_cast<WORD>(year);
    time.wMonth = static_cast<WORD>(month);
    time.wDay = static_cast<WORD>(day);
    return time;
}

bool SameDay(const SYSTEMTIME& a, const SYSTEMTIME& b) {
    return a.wYear == b.wYear && a.wMonth == b.wMonth && a.wDay == b.wDay;
}

}  // namespace

CUserCalendarSearchView::~CUserCalendarSearchView() {
    DestroyWindow();
}

BOOL CUserCalendarSearchView::Create(CWnd* parent, const RECT& rect, UINT id) {
    if (!CWnd::Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, rect, parent, id)) {
        return FALSE;
    }
    m_calendar = CreateWindowExA(
        0, MONTHCAL_CLASSA, "", WS_CHILD | WS_VISIBLE | MCS_DAYSTATE | MCS_NOTODAY | MCS_NOTODAYCIRCLE, 0, 0,
        rect.right - rect.left, rect.bottom - rect.top, GetSafeHwnd(),
        reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kCalendarId)), GetModuleHandleA(nullptr), nullptr);
    if (m_calendar == nullptr) {
        return FALSE;
    }
    client_look::UseFont(m_calendar);
    const std::array<std::pair<int, COLORREF>, 6> colours{{
        {MCSC_BACKGROUND, client_look::kWindow},
        {MCSC_MONTHBK, client_look::kSurface},
        {MCSC_TEXT, client_look::kText},
        {MCSC_TITLEBK, client_look::kAccent},
        {MCSC_TITLETEXT, client_look::kText},
        {MCSC_TRAILINGTEXT, client_look::kTextDim},
    }};
    for (const auto& [part, colour] : colours) {
        SendMessageA(m_calendar, MCM_SETCOLOR, static_cast<WPARAM>(part), static_cast<LPARAM>(colour));
    }
    SendMessageA(m_calendar, MCM_GETCURSEL, 0, reinterpret_cast<LPARAM>(&m_shown));
    return TRUE;
}

SIZE CUserCalendarSearchView::GetMinimumSize() const {
    RECT minimum{};
    if (m_calendar != nullptr) {
        SendMessageA(m_calendar, MCM_GETMINREQRECT, 0, reinterpret_cast<LPARAM>(&minimum));
    }
    return SIZE{minimum.right - minimum.left, minimum.bottom - minimum.top};
}

void CUserCalendarSearchView::RefreshDays() {
    std::vector<SKzSearchDay> days;
    if (m_search != nullptr) {
        if (const std::vector<SKzSearchDay>* found = m_search->SearchDay(-1, -1)) {
            days = *found;
        }
    }
    SetDays(days);
}

void CUserCalendarSearchView::SetDays(const std::vector<SKzSearchDay>& days) {
    m_days = days;
    UpdateMarks();
}

void CUserCalendarSearchView::Clear() {
    m_days.clear();
    UpdateMarks();
}

bool CUserCalendarSearchView::IsMarked(int year, int month, int day) const {
    return std::any_of(m_days.begin(), m_days.end(), [&](const SKzSearchDay& d) {
        return d.m_year == year && d.m_month == month && d.m_day == day;
    });
}

bool CUserCalendarSearchView::GetLastDay(SKzSearchDay& day) const {
    const auto last =
        std::max_element(m_days.begin(), m_days.end(), [](const SKzSearchDay& a, const SKzSearchDay& b) {
            return std::tie(a.m_year, a.m_month, a.m_day) < std::tie(b.m_year, b.m_month, b.m_day);
        });
    if (last == m_days.end()) {
        return false;
    }
    day = *last;
    return true;
}

uint32_t CUserCalendarSearchView::MonthDayState(const std::vector<SKzSearchDay>& days, int year, int month) {
    constexpr int kLongestMonth = 31;
    uint32_t state = 0;
    for (const SKzSearchDay& day : days) {
        if (day.m_year == year && day.m_month == month && day.m_day >= 1 && day.m_day <= kLongestMonth) {
            state |= 1u << (day.m_day - 1);
        }
    }
    return state;
}

void CUserCalendarSearchView::FillDayStates(NMDAYSTATE& request) const {
    int year = request.stStart.wYear;
    int month = request.stStart.wMonth;
    const int count = std::min(request.cDayState, kMostMonthsAsked);
    for (int i = 0; i < count; ++i) {
        request.prgDayState[i] = MonthDayState(m_days, year, month);
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
}

void CUserCalendarSearchView::UpdateMarks() {
    if (m_calendar == nullptr) {
        return;
    }
    std::array<SYSTEMTIME, 2> range{};
    const int months = static_cast<int>(
        SendMessageA(m_calendar, MCM_GETMONTHRANGE, GMR_DAYSTATE, reinterpret_cast<LPARAM>(range.data())));
    if (months <= 0 || months > kMostMonthsAsked) {
        return;
    }
    std::array<MONTHDAYSTATE, kMostMonthsAsked> states{};
    NMDAYSTATE request{};
    request.stStart = range[0];
    request.cDayState = months;
    request.prgDayState = states.data();
    FillDayStates(request);
    SendMessageA(m_calendar, MCM_SETDAYSTATE, static_cast<WPARAM>(months),
                 reinterpret_cast<LPARAM>(states.data()));
    // Not erased: the control paints every pixel itself, and an erase would leave it blank for as long
    // as the page's work after a change of source keeps the thread busy.
    ::InvalidateRect(m_calendar, nullptr, FALSE);
}

void CUserCalendarSearchView::ShowDay(int year, int month, int day) {
    m_shown = DayTime(year, month, day);
    if (m_calendar != nullptr) {
        const bool wasQuiet = std::exchange(m_quiet, true);
        SendMessageA(m_calendar, MCM_SETCURSEL, 0, reinterpret_cast<LPARAM>(&m_shown));
        m_quiet = wasQuiet;
        UpdateMarks();
    }
}

SYSTEMTIME CUserCalendarSearchView::GetShownDay() const {
    return m_shown;
}

void CUserCalendarSearchView::AddObserver(IUserCalendarSearchMainObserver* observer) {
    if (observer != nullptr &&
        std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end()) {
        m_observers.push_back(observer);
    }
}

void CUserCalendarSearchView::SelectDay(int year, int month, int day) {
    ShowDay(year, month, day);
    const std::vector<IUserCalendarSearchMainObserver*> observers = m_observers;
    for (IUserCalendarSearchMainObserver* observer : observers) {
        observer->OnDaySelectedAuto(year, month, day);
    }
}

bool CUserCalendarSearchView::PickDay(int year, int month, int day) {
    const std::vector<IUserCalendarSearchMainObserver*> observers = m_observers;
    for (IUserCalendarSearchMainObserver* observer : observers) {
        if (observer->CanChangeDay() == 0) {
            // Refused: the calendar goes back to the day that stays loaded.
            ShowDay(m_shown.wYear, m_shown.wMonth, m_shown.wDay);
            return false;
        }
    }
    ShowDay(year, month, day);
    for (IUserCalendarSearchMainObserver* observer : observers) {
        observer->OnDaySelected(year, month, day);
    }
    return true;
}

void CUserCalendarSearchView::OnControlSelect(const SYSTEMTIME& picked) {
    if (m_quiet || SameDay(picked, m_shown)) {
        return;
    }
    PickDay(picked.wYear, picked.wMonth, picked.wDay);
}

LRESULT CUserCalendarSearchView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SIZE:
            if (m_calendar != nullptr) {
                client_look::PlaceWindow(m_calendar, RECT{0, 0, LOWORD(lParam), HIWORD(lParam)});
            }
            return 0;
        case WM_ERASEBKGND: {
            RECT client;
            GetClientRect(&client);
            client_look::FillRect(reinterpret_cast<HDC>(wParam), client, client_look::kWindow);
            return 1;
        }
        case WM_PARENTNOTIFY:
            // A click on the control's month buttons or its title may turn the months.
            if (LOWORD(wParam) == WM_LBUTTONDOWN) {
                PostMessage(kMarkShownMonthsMessage);
            }
            break;
        case kMarkShownMonthsMessage:
            UpdateMarks();
            return 0;
        case WM_NOTIFY: {
            auto* header = reinterpret_cast<NMHDR*>(lParam);
            if (header->hwndFrom != m_calendar) {
                break;
            }
            if (header->code == MCN_GETDAYSTATE) {
                FillDayStates(*reinterpret_cast<NMDAYSTATE*>(lParam));
                return 0;
            }
            if (header->code == MCN_SELCHANGE) {
                PostMessage(kMarkShownMonthsMessage);
                return 0;
            }
            if (header->code == MCN_SELECT) {
                OnControlSelect(reinterpret_cast<const NMSELCHANGE*>(lParam)->stSelStart);
                return 0;
            }
            break;
        }
        default:
            break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}
