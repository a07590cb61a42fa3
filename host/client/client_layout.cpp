#include "host/client/client_layout.h"

#include <algorithm>

#include "host/client/client_look.h"

namespace {

constexpr int kLeftWidth = 250;
constexpr int kRightWidth = 340;
constexpr int kTabHeight = 26;
// Share of the middle column's height the page gets with its lower area shown, and hidden.
constexpr int kPagePercent = 46;
constexpr int kPagePercentWithoutBottom = 22;
constexpr int kSmallestPage = 180;

// How many of count labels row of rows holds: the rows hold equal counts, the first ones one more.
int LabelsInRow(int count, int rows, int row) {
    return count / rows + (row < count % rows ? 1 : 0);
}

}  // namespace

int TabRowsNeeded(int stripWidth, const std::vector<int>& labelWidths) {
    const int count = static_cast<int>(labelWidths.size());
    for (int rows = 1; rows < count; ++rows) {
        bool fits = true;
        for (int row = 0, first = 0; row < rows && fits; first += LabelsInRow(count, rows, row), ++row) {
            int needed = 0;
            for (int i = first; i < first + LabelsInRow(count, rows, row); ++i) {
                needed += labelWidths[static_cast<size_t>(i)];
            }
            fits = needed <= stripWidth;
        }
        if (fits) {
            return rows;
        }
    }
    return std::max(count, 1);
}

std::vector<RECT> LayOutTabs(const RECT& strip, const std::vector<int>& labelWidths, int rows) {
    const int count = static_cast<int>(labelWidths.size());
    rows = std::clamp(rows, 1, std::max(count, 1));
    const int width = strip.right - strip.left;
    const int height = strip.bottom - strip.top;
    std::vector<RECT> placed;
    for (int row = 0, first = 0; row < rows; first += LabelsInRow(count, rows, row), ++row) {
        const int inRow = LabelsInRow(count, rows, row);
        int needed = 0;
        for (int i = first; i < first + inRow; ++i) {
            needed += labelWidths[static_cast<size_t>(i)];
        }
        // Labels too wide for the row share it in proportion to their needs.
        const int spare = width - needed;
        const int top = strip.top + height * row / rows;
        const int bottom = strip.top + height * (row + 1) / rows;
        int left = strip.left;
        int used = 0;
        for (int i = first; i < first + inRow; ++i) {
            const int label = labelWidths[static_cast<size_t>(i)];
            used += label;
            const int right = i == first + inRow - 1 ? strip.right
                              : spare >= 0           ? strip.left + used + spare * (i - first + 1) / inRow
                                                     : strip.left + (needed > 0 ? width * used / needed : 0);
            placed.push_back(RECT{left, top, right, bottom});
            left = right;
        }
    }
    return placed;
}

SClientLayout SClientLayout::Compute(const RECT& client, SIZE calendarSize, bool fullWindow, bool bottomArea,
                                     int listTabRows, int pageWidth) {
    SClientLayout layout;
    const int gap = client_look::kGap;
    if (fullWindow) {
        layout.video = client;
        return layout;
    }
    const int left = std::max(kLeftWidth, static_cast<int>(calendarSize.cx));
    const int height = client.bottom - client.top;
    const int calendarHeight = std::min(static_cast<int>(calendarSize.cy), height / 2);
    layout.tree = RECT{client.left + gap, client.top + gap, client.left + gap + left,
                       client.bottom - gap - calendarHeight - gap};
    layout.calendar =
        RECT{layout.tree.left, layout.tree.bottom + gap, layout.tree.right, client.bottom - gap};

    const int pageHeight = std::max(
        kSmallestPage, (height - 2 * gap) * (bottomArea ? kPagePercent : kPagePercentWithoutBottom) / 100);
    const int middleLeft = layout.tree.right + gap;
    const int rightLeft = client.right - gap - kRightWidth;
    // A page wider than the middle column reaches under the right one, which then ends above the page.
    const bool pageUnderRight = rightLeft - gap - middleLeft < pageWidth;
    const int pageTop = client.bottom - gap - pageHeight;
    const int rightBottom = pageUnderRight ? pageTop - gap : client.bottom - gap;
    layout.map = RECT{rightLeft, client.top + gap, client.right - gap,
                      client.top + gap + (rightBottom - client.top - gap) * 2 / 5};
    layout.listTabs = RECT{layout.map.left, layout.map.bottom + gap, layout.map.right,
                           layout.map.bottom + gap + kTabHeight * std::max(listTabRows, 1)};
    layout.lists = RECT{layout.map.left, layout.listTabs.bottom, layout.map.right, rightBottom};

    const int middleRight = layout.map.left - gap;
    layout.page =
        RECT{middleLeft, pageTop, pageUnderRight ? client.right - gap : middleRight, client.bottom - gap};
    layout.video = RECT{middleLeft, client.top + gap, middleRight, pageTop - gap};
    // A window smaller than the parts need gives them no room rather than rectangles turned inside out.
    for (RECT* part : {&layout.tree, &layout.calendar, &layout.video, &layout.page, &layout.map,
                       &layout.listTabs, &layout.lists}) {
        part->right = std::max(part->right, part->left);
        part->bottom = std::max(part->bottom, part->top);
    }
    return layout;
}
