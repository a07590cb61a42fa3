#pragma once
#include <vector>

#include "frame/model/theme_types.h"
#include "platform/window/geometry.h"

// The arithmetic of measure and arrange, apart from elements so that it can be checked case by case.
// Lengths are pixels; an explicit size or a maximum of 0 means none.
namespace layout {

struct SSizing {
    CRect margin{0, 0, 0, 0};
    int width = 0;
    int height = 0;
    int minWidth = 0;
    int maxWidth = 0;
    int minHeight = 0;
    int maxHeight = 0;
    HorizontalAlignmentType horizontal = HorizontalAlignmentType::Stretch;
    VerticalAlignmentType vertical = VerticalAlignmentType::Stretch;
};

// The explicit length if any, else wanted, then held within the limits (the minimum wins).
int ConstrainLength(int wanted, int explicitLength, int minimum, int maximum);
// The room the content gets inside the margins and the limits.
CSize AvailableForContent(const SSizing& sizing, CSize available);
// What the element asks of its parent, margins included, from what its content wants.
CSize DesiredSize(const SSizing& sizing, CSize contentWants);
// Where the element goes in its parent's slot: margins off, limits and alignment applied. contentWants
// is the content's own wish, without margins.
CRect PlaceInSlot(const SSizing& sizing, const CRect& slot, CSize contentWants);

// One row or column of a grid.
struct STrack {
    enum class EKind { Pixel, Auto, Star };
    EKind kind = EKind::Star;
    double value = 1;  // pixels, or the weight of a star track
};

// Parses "Auto,*,2*,40"; an empty text is one star track. False on a bad entry.
bool ParseTracks(const char* text, std::vector<STrack>& tracks);
// Track lengths: pixel tracks their value, auto tracks what their content wants, star tracks share what
// is left by weight (the last star track takes the rounding remainder). Nothing goes below zero.
std::vector<int> DistributeTracks(const std::vector<STrack>& tracks, const std::vector<int>& autoWants,
                                  int available);

// Cells of a stack: each child's length along the stack, in order from start.
std::vector<CRect> StackSlots(const CRect& area, const std::vector<int>& lengths, bool horizontal);

}  // namespace layout
