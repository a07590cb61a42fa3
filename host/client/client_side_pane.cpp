/*
 * Stores each value before telling the listener, whose layout may read it back.
 */
#include "host/client/client_side_pane.h"

void CClientSidePane::ShowVideoSide(int video) {
    m_videoSide = video;
    m_listener.OnPaneChanged();
}

void CClientSidePane::SetBottomArea(int shown) {
    m_bottomArea = shown;
    m_listener.OnPaneChanged();
}
