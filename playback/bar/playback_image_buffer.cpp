/*
 * Finds two indicator elements by name under a root and swaps their visibility, so that after a
 * switch at most one of the pair is visible; an element that was not found is skipped.
 */
#include "playback/bar/playback_image_buffer.h"

#include "frame/model/theme_element.h"

namespace {

// Hidden, not collapsed: the indicator keeps its room.
void Show(IThemeElement* element, bool visible) {
    if (element != nullptr) {
        element->SetVisibility(visible ? VisibilityType::Visible : VisibilityType::Hidden);
        element->UpdateLayout();
    }
}

void Relayout(IThemeElement* element) {
    if (element != nullptr) {
        element->UpdateLayout();
    }
}

}  // namespace

void CPlaybackImageBuffer::Init(IThemeElement* root) {
    // A null root leaves both pointers as they were; until they are set, SetBuffering changes
    // nothing.
    if (root != nullptr) {
        m_bufferOk = root->FindElement("BufferOk");
        m_buffering = root->FindElement("Buffering");
    }
}

void CPlaybackImageBuffer::SetBuffering(int on) {
    if (on != 0) {
        Show(m_buffering, true);
        Show(m_bufferOk, false);
    } else {
        Show(m_bufferOk, true);
        Show(m_buffering, false);
    }
    Relayout(m_bufferOk);
    Relayout(m_buffering);
}
