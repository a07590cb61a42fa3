#include <gtest/gtest.h>

#include "host/theme/controls/slider_scale.h"

namespace {

TEST(SliderScale, ValuesAndThumbPlacesMapBothWays) {
    struct SCase {
        const char* what;
        SSliderScale scale;
        double value;
        int thumbLength;
        int offset;
    };
    const SCase cases[] = {
        // A slider's thumb travels the track less its own length.
        {"slider at minimum", {0, 100, 0, 110, false}, 0, 10, 0},
        {"slider halfway", {0, 100, 0, 110, false}, 50, 10, 50},
        {"slider at maximum", {0, 100, 0, 110, false}, 100, 10, 100},
        {"value above the range is held at the end", {0, 100, 0, 110, false}, 250, 10, 100},
        {"value below the range is held at the start", {10, 20, 0, 110, false}, -5, 10, 0},
        {"empty range keeps the thumb at the start", {5, 5, 0, 110, false}, 5, 10, 0},
        // A scroll bar's thumb is the page's share of the whole span.
        {"page of a quarter", {0, 300, 100, 200, true}, 0, 50, 0},
        {"page of a quarter, at the end", {0, 300, 100, 200, true}, 300, 50, 150},
        {"a whole day visible fills the bar", {0, 0, 86399, 400, true}, 0, 400, 0},
        {"tiny page keeps a thumb that can be grabbed", {0, 86399, 1, 400, true}, 0, 16, 0},
        {"track shorter than a thumb", {0, 100, 0, 6, false}, 50, 6, 0},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(c.scale.ThumbLength(), c.thumbLength) << c.what;
        EXPECT_EQ(c.scale.ThumbOffset(c.value), c.offset) << c.what;
    }
}

TEST(SliderScale, APlaceGivesBackItsValueClampedToTheRange) {
    const SSliderScale slider{0, 100, 0, 110, false};
    EXPECT_DOUBLE_EQ(slider.ValueAtOffset(25), 25.0);
    EXPECT_DOUBLE_EQ(slider.ValueAtOffset(-40), 0.0);
    EXPECT_DOUBLE_EQ(slider.ValueAtOffset(500), 100.0);
    const SSliderScale bar{1000, 2000, 250, 250, true};
    EXPECT_EQ(bar.ThumbLength(), 50);
    EXPECT_DOUBLE_EQ(bar.ValueAtOffset(100), 1500.0);
    EXPECT_DOUBLE_EQ(bar.ValueAtOffset(bar.ThumbOffset(1750)), 1750.0);
    const SSliderScale empty{7, 7, 0, 100, false};
    EXPECT_DOUBLE_EQ(empty.ValueAtOffset(60), 7.0);
}

}  // namespace
