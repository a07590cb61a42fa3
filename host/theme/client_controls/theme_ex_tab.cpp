#include "host/theme/client_controls/theme_ex_tab.h"

#include "platform/theme/theme_controls.h"

void CThemeExTab::ShowPage(int index) {
    if (m_tab != nullptr && index >= 0 && index < m_tab->GetPageCount()) {
        m_tab->SetSelectedIndex(index);
    }
}

void CThemeExTab::Refresh() {
    if (m_tab != nullptr) {
        m_tab->InvalidateMeasure();
        m_tab->UpdateLayout();
    }
}

int CThemeExTab::IsUpdateLocked() {
    return m_tab == nullptr || !m_tab->GetIsVisible() ? 1 : 0;
}

void CThemeExTab::SetPageVisible(CString key, int show) {
    if (m_tab == nullptr) {
        return;
    }
    for (int i = 0; i < m_tab->GetPageCount(); ++i) {
        IThemeElement* page = m_tab->GetChildElement(i);
        if (page != nullptr && page->GetName() == key) {
            page->SetVisibility(show != 0 ? VisibilityType::Visible : VisibilityType::Collapsed);
        }
    }
}
