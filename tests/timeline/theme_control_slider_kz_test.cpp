/*
 * Checks a slider element without giving it a window: the height it asks for, its mode against its
 * axis, and its check states.
 */
#include <gtest/gtest.h>

#include "timeline/theme_control_slider_kz.h"

namespace {

TEST(SliderKz, MeasuresItsTabAreaHeight) {
    CThemeControlSliderKZ slider;
    EXPECT_EQ(slider.Measure(CSize(800, 1000)), CSize(800, 300));
    slider.HideTabArea(1);
    EXPECT_EQ(slider.Measure(CSize(800, 1000)).cy, 40);
    // Showing the area again gives 150, not the 300 of a new element, so the order of these calls
    // matters.
    slider.HideTabArea(0);
    EXPECT_EQ(slider.Measure(CSize(640, 1000)), CSize(640, 150));
}

TEST(SliderKz, TheZoomModeIsTakenOnlyWhenTheElementIsMade) {
    CThemeControlSliderKZ slider;
    slider.SetSliderMode(1);
    EXPECT_EQ(slider.GetSliderMode(), 1);
    EXPECT_FALSE(slider.Axis().m_fourLevels);
    EXPECT_EQ(slider.SetZoomLevel(8), 0) << "still nine levels: the level is set";
    EXPECT_EQ(slider.GetZoomLevel(), 8);
}

TEST(SliderKz, CheckBoxesAreLaidOutOnlyForSeveralCurves) {
    CThemeControlSliderKZ slider;
    for (int kind : {0, 1}) {
        slider.LayoutCheckBoxes(5, kind, 40, 32, 900, 300);
        const int* states = slider.CheckStates();
        // Both kinds run on one slider, so the ticks must outlast a second layout.
        EXPECT_EQ(states[0] + states[1] + states[2], 3) << "every state starts ticked";
    }
}

}  // namespace
