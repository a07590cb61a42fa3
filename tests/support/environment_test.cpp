// What every other test takes for granted: a window receives what is posted to it, a worker started
// with CreateThread can post to it, and text is in code page 936.

#include "platform/window/win32.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// Pings carry a sender number and a payload through a real window: a test or a worker thread posts
// one, the pump dispatches it, and the window procedure writes what arrived into the record that
// the window's user data points to. The posting worker does not touch that record, so it needs no
// lock. A last test checks the process's code page and how a literal converts under it.
constexpr UINT kPingMessage = WM_APP + 1;
constexpr WPARAM kFromUiThread = 1;
constexpr WPARAM kFromWorker = 2;
constexpr LPARAM kPayload = 0x936;
constexpr DWORD kWaitMs = 5000;
constexpr UINT kChineseCodePage = 936;
constexpr char kWindowClassName[] = "KzEnvironmentTestWindow";

// What the window procedure saw. Only the thread that owns the window touches it.
struct Received {
    int count = 0;
    WPARAM sender = 0;
    LPARAM payload = 0;
};

// Messages sent while CreateWindowExA runs arrive before the user data is set; they go to
// DefWindowProcA, so the record pointer is read for pings alone.
LRESULT CALLBACK RecordPings(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != kPingMessage) {
        return DefWindowProcA(window, message, wParam, lParam);
    }
    auto* received = reinterpret_cast<Received*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    ++received->count;
    received->sender = wParam;
    received->payload = lParam;
    return 0;
}

void RegisterWindowClassOnce() {
    // The static initialiser registers the class on the first call; a second registration under
    // the same name would fail. A failed ASSERT_NE leaves just this function, so the constructor
    // carries on and the tests check the handle themselves.
    static const ATOM atom = [] {
        WNDCLASSEXA windowClass{};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = RecordPings;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = kWindowClassName;
        return RegisterClassExA(&windowClass);
    }();
    ASSERT_NE(atom, 0);
}

class PingWindow {
  public:
    PingWindow() {
        RegisterWindowClassOnce();
        handle_ = CreateWindowExA(0, kWindowClassName, "ping", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr,
                                  nullptr, GetModuleHandleA(nullptr), nullptr);
        if (handle_ != nullptr) {
            // The window keeps the address of this object's member, which is why the class cannot
            // be copied.
            SetWindowLongPtrA(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&received_));
        }
    }
    ~PingWindow() {
        if (handle_ != nullptr) {
            DestroyWindow(handle_);
        }
    }
    PingWindow(const PingWindow&) = delete;
    PingWindow& operator=(const PingWindow&) = delete;

    HWND handle() const { return handle_; }
    const Received& received() const { return received_; }

    // Dispatches this thread's messages until the window has seen `count` pings or kWaitMs has passed.
    bool PumpUntilReceived(int count) const {
        const ULONGLONG deadline = GetTickCount64() + kWaitMs;
        for (;;) {
            MSG message;
            while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
                DispatchMessageA(&message);
            }
            // One reading of the clock serves both the test and the wait, so the unsigned
            // subtraction below cannot wrap: with 10 ms left it waits at most 10 ms.
            const ULONGLONG now = GetTickCount64();
            if (received_.count >= count || now >= deadline) {
                return received_.count >= count;
            }
            MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(deadline - now), QS_ALLINPUT);
        }
    }

  private:
    HWND handle_ = nullptr;
    Received received_;
};

DWORD WINAPI PingFromWorker(LPVOID window) {
    return PostMessageA(static_cast<HWND>(window), kPingMessage, kFromWorker, kPayload) ? 0 : 1;
}

TEST(TestEnvironment, DeliversAPostedMessageToItsWindow) {
    PingWindow window;
    ASSERT_NE(window.handle(), nullptr);

    ASSERT_TRUE(PostMessageA(window.handle(), kPingMessage, kFromUiThread, kPayload));

    ASSERT_TRUE(window.PumpUntilReceived(1));
    EXPECT_EQ(window.received().count, 1);
    EXPECT_EQ(window.received().sender, kFromUiThread);
    EXPECT_EQ(window.received().payload, kPayload);
}

TEST(TestEnvironment, DeliversAMessagePostedByAWorkerThread) {
    PingWindow window;
    ASSERT_NE(window.handle(), nullptr);

    HANDLE worker = CreateThread(nullptr, 0, PingFromWorker, window.handle(), 0, nullptr);
    ASSERT_NE(worker, nullptr);
    // The result is kept and asserted later, so that a missing ping does not skip the wait for the
    // worker or the closing of its handle.
    const bool received = window.PumpUntilReceived(1);
    ASSERT_EQ(WaitForSingleObject(worker, kWaitMs), WAIT_OBJECT_0);
    // Starting from 1 makes the test fail if the exit code cannot be read.
    DWORD exitCode = 1;
    GetExitCodeThread(worker, &exitCode);
    CloseHandle(worker);

    EXPECT_EQ(exitCode, 0u);
    ASSERT_TRUE(received);
    EXPECT_EQ(window.received().sender, kFromWorker);
    EXPECT_EQ(window.received().payload, kPayload);
}

TEST(TestEnvironment, StoresLiteralsInTheAnsiCodePage936) {
    EXPECT_EQ(GetACP(), kChineseCodePage);

    // The literal is written in UTF-8 and compiled to two double-byte characters.
    const std::string chinese = "中文";
    ASSERT_EQ(chinese.size(), 4u);
    WCHAR wide[8] = {};
    // The length of -1 converts the terminator too: four bytes become two characters and a null,
    // hence 3.
    const int length = MultiByteToWideChar(CP_ACP, 0, chinese.c_str(), -1, wide, 8);

    EXPECT_EQ(length, 3);
    EXPECT_EQ(static_cast<std::uint32_t>(wide[0]), 0x4E2Du);
    EXPECT_EQ(static_cast<std::uint32_t>(wide[1]), 0x6587u);
}

}  // namespace
