#include "host/theme/controls/slider_scale.h"

#include <algorithm>
#include <cmath>

double SSliderScale::Clamp(double value) const {
    if (maximum <= minimum) {
        return minimum;
    }
    return std::clamp(value, minimum, maximum);
}

int SSliderScale::ThumbLength() const {
    const int track = std::max(trackLength, 0);
    if (!isScrollBar) {
        return std::min(kSliderThumb, track);
    }
    const double span = maximum - minimum + page;
    if (span <= 0 || page <= 0) {
        return std::min(kSmallestScrollThumb, track);
    }
    const int length = static_cast<int>(std::lround(track * (page / span)));
    return std::clamp(length, std::min(kSmallestScrollThumb, track), track);
}

int SSliderScale::ThumbOffset(double value) const {
    const int travel = std::max(trackLength - ThumbLength(), 0);
    if (maximum <= minimum || travel == 0) {
        return 0;
    }
    return static_cast<int>(std::lround((Clamp(value) - minimum) / (maximum - minimum) * travel));
}

double SSliderScale::ValueAtOffset(int offset) const {
    const int travel = std::max(trackLength - ThumbLength(), 0);
    if (maximum <= minimum || travel == 0) {
        return minimum;
    }
    const int place = std::clamp(offset, 0, travel);
    return minimum + (maximum - minimum) * place / travel;
}
