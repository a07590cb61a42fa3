#include "contracts/playback_tab_strip.h"

namespace {

// Set once while the module loads, before any page exists.
PlaybackTabStripFactory g_tabStripFactory = nullptr;

}  // namespace

void SetPlaybackTabStripFactory(PlaybackTabStripFactory factory) {
    g_tabStripFactory = factory;
}

std::unique_ptr<IPlaybackTabStrip> CreatePlaybackTabStrip() {
    return g_tabStripFactory != nullptr ? g_tabStripFactory() : nullptr;
}
