#include "host/client/user_video_layout.h"

#include <array>

#include "platform/theme/theme_controls.h"
#include "platform/theme/theme_events.h"

namespace {

struct SLayoutChoice {
    const char* button;  // the button of the chooser's markup
    const char* layout;  // the view's name of the layout
    int windows;
};
constexpr std::array kLayoutChoices{
    SLayoutChoice{"UserVideoLayout_1", "Layout_1", 1},
    SLayoutChoice{"UserVideoLayout_4", "Layout_4", 4},
    SLayoutChoice{"UserVideoLayout_9", "Layout_9", 9},
    SLayoutChoice{"UserVideoLayout_16", "Layout_16", 16},
};

}  // namespace

CUserVideoLayout::CUserVideoLayout() {
    SetConfigSource("Kz_UserVideoLayout.xaml");
}

int CUserVideoLayout::OnEvent(IThemeEvent* event) {
    CThemeControlUserImp<CUserVideoLayout>::OnEvent(event);
    if (event == nullptr || dynamic_cast<CThemeEventButton*>(event) == nullptr) {
        return 0;
    }
    const CString name = event->GetName();
    for (const SLayoutChoice& choice : kLayoutChoices) {
        if (name != choice.button) {
            continue;
        }
        if (m_view != nullptr) {
            m_view->SetLayout(choice.layout);
        }
        // The chooser lives in a pop-up of its own; the choice is made, so it goes.
        for (IThemeElement* up = GetParentElement(); up != nullptr; up = up->GetParentElement()) {
            if (auto* popup = dynamic_cast<IThemeControlPopup*>(up)) {
                popup->Close();
                break;
            }
        }
        return 1;
    }
    return 0;
}

void CUserVideoLayout::SetVideoView(IKzVideoView* view, int mostWindows) {
    m_view = view;
    for (const SLayoutChoice& choice : kLayoutChoices) {
        if (IThemeElement* button = FindElement(choice.button)) {
            button->SetVisibility(choice.windows <= mostWindows ? VisibilityType::Visible
                                                                : VisibilityType::Collapsed);
        }
    }
    UpdateLayout();
}
