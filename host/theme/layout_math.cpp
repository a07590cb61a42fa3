/*
 * Works out sizes and places from plain numbers, with no state kept between calls.
 * AvailableForContent takes the margins off the offered room, DesiredSize adds them to what the
 * content wants, and PlaceInSlot settles the final rectangle; all three hold lengths to the limits
 * through ConstrainLength. For a grid, the tracks from ParseTracks go into DistributeTracks, and
 * StackSlots turns lengths along one axis into rectangles.
 */
#include "host/theme/layout_math.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace layout {

// The order of the steps lets the minimum win: with 200 explicit, a maximum of 150 and a minimum
// of 180, the length is 200, then 150, then 180. The 0 in the last step catches negative room.
int ConstrainLength(int wanted, int explicitLength, int minimum, int maximum) {
    int length = explicitLength > 0 ? explicitLength : wanted;
    if (maximum > 0) {
        length = std::min(length, maximum);
    }
    return std::max({length, minimum, 0});
}

// An explicit size replaces the offered room: 300 offered with margins of 10 on each side leaves
// 280, but an explicit width of 400 gives 400.
CSize AvailableForContent(const SSizing& sizing, CSize available) {
    const int width = available.cx - sizing.margin.left - sizing.margin.right;
    const int height = available.cy - sizing.margin.top - sizing.margin.bottom;
    return CSize(ConstrainLength(width, sizing.width, sizing.minWidth, sizing.maxWidth),
                 ConstrainLength(height, sizing.height, sizing.minHeight, sizing.maxHeight));
}

CSize DesiredSize(const SSizing& sizing, CSize contentWants) {
    const int width = ConstrainLength(contentWants.cx, sizing.width, sizing.minWidth, sizing.maxWidth);
    const int height = ConstrainLength(contentWants.cy, sizing.height, sizing.minHeight, sizing.maxHeight);
    // Margins are added after the limits, which hold for the element alone: content of 50 with a
    // minimum of 80 and margins of 5 asks for 90.
    return CSize(width + sizing.margin.left + sizing.margin.right,
                 height + sizing.margin.top + sizing.margin.bottom);
}

namespace {
// Start and length of one axis inside a slot of the given start and length.
std::pair<int, int> PlaceOnAxis(int start, int room, int wanted, int explicitLength, int minimum, int maximum,
                                int alignment) {
    room = std::max(room, 0);
    const bool stretch = alignment == 0 && explicitLength <= 0;
    int length = ConstrainLength(stretch ? room : wanted, explicitLength, minimum, maximum);
    // The element may outgrow its room just as far as its minimum demands: with room 30 and
    // minimum 50 it stays 50, and right alignment then places it 20 pixels before start.
    length = std::min(length, std::max(room, minimum));
    switch (alignment) {
        case 2:  // centre
            return {start + (room - length) / 2, length};
        case 3:  // right or bottom
            return {start + room - length, length};
        case 0:  // stretch that could not fill: centred, as a limited stretch is
            // An explicit length ends up here too. With room 100 and a maximum of 60 the element
            // begins 20 pixels in; when it fills the room the offset is 0.
            return {start + (room - length) / 2, length};
        default:  // left or top
            return {start, length};
    }
}
}  // namespace

CRect PlaceInSlot(const SSizing& sizing, const CRect& slot, CSize contentWants) {
    const int left = slot.left + sizing.margin.left;
    const int top = slot.top + sizing.margin.top;
    const int roomX = slot.Width() - sizing.margin.left - sizing.margin.right;
    const int roomY = slot.Height() - sizing.margin.top - sizing.margin.bottom;
    const auto [x, width] = PlaceOnAxis(left, roomX, contentWants.cx, sizing.width, sizing.minWidth,
                                        sizing.maxWidth, static_cast<int>(sizing.horizontal));
    const auto [y, height] = PlaceOnAxis(top, roomY, contentWants.cy, sizing.height, sizing.minHeight,
                                         sizing.maxHeight, static_cast<int>(sizing.vertical));
    return CRect(x, y, x + width, y + height);
}

bool ParseTracks(const char* text, std::vector<STrack>& tracks) {
    tracks.clear();
    const std::string all = text != nullptr ? text : "";
    if (all.empty()) {
        tracks.push_back({});
        return true;
    }
    std::size_t begin = 0;
    // The test is <= so that the empty entry after a trailing comma is still read and refused:
    // "Auto," comes back here with begin at 5, the length of the text.
    while (begin <= all.size()) {
        const std::size_t end = std::min(all.find(',', begin), all.size());
        const std::string entry = all.substr(begin, end - begin);
        STrack track;
        if (entry == "Auto") {
            track.kind = STrack::EKind::Auto;
        } else if (!entry.empty() && entry.back() == '*') {
            track.kind = STrack::EKind::Star;
            const std::string weight = entry.substr(0, entry.size() - 1);
            char* stop = nullptr;
            track.value = weight.empty() ? 1.0 : std::strtod(weight.c_str(), &stop);
            // For a bare star stop is still null, so the weight is tested for being empty before
            // stop is read.
            if ((!weight.empty() && *stop != '\0') || track.value <= 0) {
                return false;
            }
        } else {
            char* stop = nullptr;
            track.kind = STrack::EKind::Pixel;
            track.value = std::strtod(entry.c_str(), &stop);
            if (entry.empty() || *stop != '\0' || track.value < 0) {
                return false;
            }
        }
        tracks.push_back(track);
        begin = end + 1;
    }
    return true;
}

std::vector<int> DistributeTracks(const std::vector<STrack>& tracks, const std::vector<int>& autoWants,
                                  int available) {
    std::vector<int> lengths(tracks.size(), 0);
    int used = 0;
    double weights = 0;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        switch (tracks[i].kind) {
            case STrack::EKind::Pixel:
                lengths[i] = static_cast<int>(std::lround(tracks[i].value));
                break;
            case STrack::EKind::Auto:
                lengths[i] = i < autoWants.size() ? std::max(autoWants[i], 0) : 0;
                break;
            case STrack::EKind::Star:
                weights += tracks[i].value;
                continue;
        }
        used += lengths[i];
    }
    const int left = std::max(available - used, 0);
    int shared = 0;
    std::size_t lastStar = tracks.size();
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        if (tracks[i].kind == STrack::EKind::Star) {
            lengths[i] = static_cast<int>(left * tracks[i].value / weights);
            shared += lengths[i];
            lastStar = i;
        }
    }
    // The cast cuts fractions off, so the shares can add up to less than what is left. Tracks of
    // 40, Auto wanting 25, * and 2* in 165 pixels leave 100: the stars get 33 and 66, and the
    // missing pixel makes the last one 67.
    if (lastStar < tracks.size()) {
        lengths[lastStar] += left - shared;
    }
    return lengths;
}

// Slots follow one another without a gap and are not cut at the end of the area: two lengths of 60
// in an area from 0 to 100 end at 60 and 120.
std::vector<CRect> StackSlots(const CRect& area, const std::vector<int>& lengths, bool horizontal) {
    std::vector<CRect> slots;
    int position = horizontal ? area.left : area.top;
    for (const int length : lengths) {
        if (horizontal) {
            slots.emplace_back(position, area.top, position + length, area.bottom);
        } else {
            slots.emplace_back(area.left, position, area.right, position + length);
        }
        position += length;
    }
    return slots;
}

}  // namespace layout
