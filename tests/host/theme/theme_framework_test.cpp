/*
 * Builds element trees from small markup files and drives them without an operator, checking error
 * messages, layout rectangles, event delivery, painted pixels and update regions. Markup goes to a
 * temporary file, is built into a tree, and the tree must be measured and arranged before its
 * rectangles mean anything. The event tests post from a worker thread and count on the receiving
 * side or in the event's destructor. The layout test needs a real window, because it asks Windows
 * which areas are waiting for paint.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include "tests/support/markup_window.h"
#include "tests/support/temp_files.h"
#include "tests/support/worker_thread.h"

#include "host/theme/controls/text_block.h"
#include "host/theme/element_builder.h"
#include "host/theme/markup_document.h"
#include "host/theme/text_painter.h"
#include "host/theme/theme_event_queue.h"
#include "host/theme/theme_setup.h"
#include "host/theme/device_context.h"
#include "platform/theme/theme_dispatch.h"
#include "platform/theme/theme_window_base.h"

namespace {

// The name is appended with no separator, so the folder path has to end in one already.
std::string WriteFile(const std::string& name, const std::string& text) {
    const std::string path = test_support::MakeTempFolder("theme-markup") + name;
    test_support::WriteTextFile(path, text);
    return path;
}

// An event that says when it is freed.
class CCountedEvent : public IThemeEvent {
  public:
    // Only a reference is kept, so the counter must outlive every event that was given it.
    explicit CCountedEvent(std::atomic<int>& freed) : m_freed(freed) {}
    ~CCountedEvent() override { ++m_freed; }

  private:
    std::atomic<int>& m_freed;
};

// A window that counts the events reaching it, and closes itself on the one named "Close".
class CRecordingWindow final : public CDVRObject<CRecordingWindow, CThemeWindowBase, 0>,
                               public IThemeEventSenderImp<IThemeElement> {
  public:
    // Counts before it looks at the name, so the closing event is part of the total.
    int OnEvent(IThemeEvent* event) override {
        ++received;
        if (event->GetName() == "Close") {
            OnClosed();
        }
        return 1;
    }
    int received = 0;
};

TEST(ThemeMarkup, BadMarkupNamesTheFileAndTheLine) {
    const struct {
        const char* file;
        const char* text;
        const char* expected;
    } cases[] = {
        {"broken.xaml", "<Grid>\n  <TextBlock Text=\"a\">\n</Grid>\n", "broken.xaml(3)"},
        {"unknown.xaml", "<Grid>\n\n  <NoSuchControl/>\n</Grid>\n",
         "unknown.xaml(3): unknown element <NoSuchControl>"},
        {"attribute.xaml", "<Grid>\n  <TextBlock Txet=\"a\"/>\n</Grid>\n",
         "attribute.xaml(2): <TextBlock> has no property Txet"},
        {"value.xaml", "<StackPanel>\n  <Button Width=\"wide\"/>\n</StackPanel>\n",
         "value.xaml(2): \"wide\" is no value for Width"},
    };
    for (const auto& c : cases) {
        const std::string path = WriteFile(c.file, c.text);
        EXPECT_FALSE(element_builder::BuildFile(path)) << c.file;
        // The message is searched for a part, since the path of the temporary folder may stand
        // before the file name. It is read before the next case builds and can replace it.
        EXPECT_NE(theme_setup::LastMarkupError().find(c.expected), std::string::npos)
            << theme_setup::LastMarkupError();
    }
}

TEST(ThemeMarkup, BuildsATreeWhoseChildrenAreFoundByName) {
    const std::string path = WriteFile("tree.xaml",
                                       "<Grid ColumnDefinitions=\"100,*\" Width=\"300\" Height=\"40\">\n"
                                       "  <TextBlock Name=\"Label\" Text=\"Speed\"/>\n"
                                       "  <Button Name=\"Play\" Grid.Column=\"1\" Margin=\"4\"/>\n"
                                       "</Grid>\n");
    const TRefPtr<IThemeElement> root = element_builder::BuildFile(path);
    ASSERT_TRUE(root) << theme_setup::LastMarkupError();
    root->CreateElement(nullptr);
    root->Measure(CSize(300, 40));
    root->Arrange(CRect(0, 0, 300, 40));
    IThemeElement* play = root->FindElement("Play");
    ASSERT_NE(play, nullptr);
    // The first column takes 100 of the 300, so the star column runs from 100 to 300. The margin
    // of 4 on each side leaves 104 to 296 across and 4 to 36 down.
    EXPECT_EQ(play->GetElementRect(), CRect(104, 4, 296, 36));
    auto* label = dynamic_cast<IThemeEleTextBlock*>(root->FindElement("Label"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), "Speed");
    root->DestroyElement();
}

TEST(ThemeEvents, AnEventForADestroyedElementIsDroppedAndFreed) {
    std::atomic<int> freed = 0;
    auto* window = new CRecordingWindow();
    // Posted from another thread, as workers do, then the element goes before the UI thread looks.
    test_support::WorkerThread worker(
        [&] { EXPECT_EQ(PostThemeEvent(new CCountedEvent(freed), window), 1); });
    // Joined before the release, so the event is certainly posted while the window still exists.
    worker.join();
    // Drops the last reference while the event still waits in the queue; the delivery below must
    // then count nothing and yet free the event.
    window->Release();
    EXPECT_EQ(CThemeEventQueue::Instance().DeliverPending(), 0);
    EXPECT_EQ(freed, 1);
    // Posting to an element that is already gone frees the event at once.
    EXPECT_EQ(PostThemeEvent(new CCountedEvent(freed), window), 0);
    EXPECT_EQ(freed, 2);
}

TEST(ThemeEvents, AModalLoopKeepsDeliveringPostedEvents) {
    auto* window = new CRecordingWindow();
    window->SetWidth(200);
    window->SetHeight(100);
    // The worker may post before the modal loop has started or while it runs; the expected count
    // is the same either way.
    test_support::WorkerThread worker([window] {
        for (int i = 0; i < 3; ++i) {
            PostThemeEvent(new IThemeEvent(), window);
        }
        // Posted last, so the three plain events are heard before the window closes: 3 + 1 gives
        // the 4 expected below.
        auto* close = new IThemeEvent();
        close->SetName("Close");
        PostThemeEvent(close, window);
    });
    // Returns only when the closing event has been delivered; if the loop did not deliver posted
    // events, the test would hang here.
    window->ShowDialog();
    worker.join();
    EXPECT_EQ(window->received, 4);
    window->DestroyWindow();
    window->Release();
}

TEST(ThemeText, ADoubleByteTextBlockMeasuresAndPaintsWholeCharacters) {
    constexpr UINT kClientCodePage = 936;
    if (GetACP() != kClientCodePage) {
        GTEST_SKIP() << "the A calls read text in the process's code page, which must be 936 here";
    }
    // Markup files are UTF-8, whatever the code page of this program's own literals.
    const std::string playback = reinterpret_cast<const char*>(u8"回放");
    // White on black lets any pixel that is not black count as text. Left alignment keeps the
    // block as wide as its text instead of stretching it over the 200 available.
    const std::string path = WriteFile("chinese.xaml",
                                       "<StackPanel Background=\"#000000\">\n"
                                       "  <TextBlock Name=\"Title\" Text=\"" +
                                           playback +
                                           "\" Foreground=\"#FFFFFF\" HorizontalAlignment=\"Left\"/>\n"
                                           "</StackPanel>\n");
    const TRefPtr<IThemeElement> root = element_builder::BuildFile(path);
    ASSERT_TRUE(root) << theme_setup::LastMarkupError();
    auto* title = dynamic_cast<IThemeEleTextBlock*>(root->FindElement("Title"));
    ASSERT_NE(title, nullptr);
    // Two characters of code page 936, two bytes each.
    EXPECT_EQ(title->GetText().GetLength(), 4);
    EXPECT_EQ(ClientTextToUtf8(title->GetText()), playback);

    root->Measure(CSize(200, 50));
    root->Arrange(CRect(0, 0, 200, 50));
    const CRect text = root->FindElement("Title")->GetElementRect();
    // Left counts bytes, so 2 takes exactly the first whole character.
    const CSize one = text_painter::Measure(dynamic_cast<CThemeControlBase*>(title)->GetControlFont(),
                                            title->GetText().Left(2));
    EXPECT_GT(one.cx, 0);
    EXPECT_NEAR(text.Width(), 2 * one.cx, 2) << "two glyphs, not four";

    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    // Made compatible with the screen, because a new memory DC holds a monochrome bitmap and would
    // pass that format on.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 200, 50);
    ReleaseDC(nullptr, screen);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    {
        // The wrapper only borrows the DC: the test itself deletes it further down, after the
        // pixels have been read.
        CBorrowedDC dc(memory);
        root->Render(dc.Get());
    }
    int lit = 0;
    for (int y = text.top; y < text.bottom; ++y) {
        for (int x = text.left; x < text.right; ++x) {
            lit += GetPixel(memory, x, y) != RGB(0, 0, 0) ? 1 : 0;
        }
    }
    // A bitmap cannot be deleted while it is selected into a DC, so the previous one goes back
    // first.
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    EXPECT_GT(lit, 10);
    root->DestroyElement();
}

// A window that only shows its markup.
class CLayoutWindow final : public test_support::TEventWindow<CLayoutWindow> {};

// Whether the window must paint the middle of the area again.
bool MustRepaint(HWND window, const CRect& area) {
    // GetUpdateRgn fills a region that must already exist. Passing FALSE sends no erase message,
    // and the update region stays as it was, so several areas can be asked about in turn.
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    GetUpdateRgn(window, region, FALSE);
    const CPoint middle = area.CenterPoint();
    const bool inside = PtInRegion(region, middle.x, middle.y) != FALSE;
    DeleteObject(region);
    return inside;
}

TEST(ThemeLayout, AChangeMovesWhatItsSizeMovesAndRepaintsWhereTheElementWasAndIs) {
    CLayoutWindow* window = test_support::OpenMarkupWindow<CLayoutWindow>(
        "theme-layout", "layout.xaml",
        "<Window Width=\"400\" Height=\"120\">\n"
        "  <Grid ColumnDefinitions=\"Auto,*\">\n"
        "    <TextBlock Name=\"Label\" Text=\"Short\" VerticalAlignment=\"Top\"/>\n"
        "    <StackPanel Name=\"Mover\" Grid.Column=\"1\" Width=\"40\" HorizontalAlignment=\"Left\"/>\n"
        "  </Grid>\n"
        "</Window>\n");
    ASSERT_NE(window, nullptr);
    IThemeElement* label = window->FindElement("Label");
    IThemeElement* mover = window->FindElement("Mover");
    auto* labelText = dynamic_cast<IThemeEleTextBlock*>(label);
    ASSERT_NE(mover, nullptr);
    ASSERT_NE(labelText, nullptr);
    // Settles the layout, paints, then validates whatever is left, so the update region starts
    // empty. Without this, leftovers from opening the window could pass for repaints caused by the
    // changes below.
    window->UpdateLayout();
    HWND handle = window->GetSafeHwnd();
    UpdateWindow(handle);
    ValidateRect(handle, nullptr);

    // The same size in another place of its cell: it is painted again where it was and where it is,
    // and what it cannot have moved is left alone.
    const CRect atLeft = mover->GetElementRect();
    mover->SetHorizontalAlignment(HorizontalAlignmentType::Right);
    mover->UpdateLayout();
    const CRect atRight = mover->GetElementRect();
    EXPECT_GT(atRight.left, atLeft.left);
    EXPECT_EQ(atRight.Width(), atLeft.Width());
    EXPECT_TRUE(MustRepaint(handle, atLeft));
    EXPECT_TRUE(MustRepaint(handle, atRight));
    // The label sits in the other column and keeps its size, so moving its neighbour must not
    // invalidate it.
    EXPECT_FALSE(MustRepaint(handle, label->GetElementRect()));

    // A longer text widens its column and pushes the next one along; collapsed, it gives its room back.
    mover->SetHorizontalAlignment(HorizontalAlignmentType::Left);
    mover->UpdateLayout();
    const CRect beside = mover->GetElementRect();
    labelText->SetText("A much longer label");
    // Called on the label, yet it has to rearrange the neighbour too, since the label's size sets
    // the width of the Auto column.
    label->UpdateLayout();
    EXPECT_GT(mover->GetElementRect().left, beside.left);
    EXPECT_TRUE(MustRepaint(handle, mover->GetElementRect()));
    label->SetVisibility(VisibilityType::Collapsed);
    label->UpdateLayout();
    // Compared with the place beside the short text, not the long one: the collapsed label must
    // give up its whole column, not just the extra width.
    EXPECT_LT(mover->GetElementRect().left, beside.left);
    test_support::CloseMarkupWindow(window);
}

}  // namespace
