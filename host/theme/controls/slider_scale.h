#pragma once

// Between a slider's value and the place of its thumb along the track, in pixels from the track's start.
// A slider's thumb has a fixed length; a scroll bar's thumb stands for the page, the visible part of
// [minimum, maximum + page].
struct SSliderScale {
    double minimum = 0;
    double maximum = 0;
    double page = 0;
    int trackLength = 0;  // pixels
    bool isScrollBar = false;

    static constexpr int kSliderThumb = 10;
    static constexpr int kSmallestScrollThumb = 16;

    double Clamp(double value) const;
    int ThumbLength() const;
    // Where the thumb starts for a value.
    int ThumbOffset(double value) const;
    // The value whose thumb starts at offset, clamped to the range.
    double ValueAtOffset(int offset) const;
};
