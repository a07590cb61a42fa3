#pragma once
#include "contracts/chart_store.h"

class CBlackBoxData;

// Turns a black-box field's samples into the stored points of a series. Both builds replace what the series
// held, so that building again after more of the day has arrived gives what one build of the whole day
// gives.

// A simplified curve: a point where the value moved by 2 pixels or more at the given scale (pixels per
// value unit), around every gap of more than 5 seconds (the sample after a gap breaks the line), and at
// both ends.
void BuildSeriesPoints(const CBlackBoxData& data, SChartSeries& series, double scale);

// Runs of equal values, samples less than 5 seconds apart, as interval points.
void BuildStateIntervals(const CBlackBoxData& data, SChartSeries& series);
