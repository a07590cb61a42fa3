/*
 * Shows black-box switch states on a panel of buttons. CreateElement collects the buttons,
 * SetBlackBoxData turns each name into a field id, and SetTime finds the record for a time and
 * sets every button from it. Ids are looked up only in SetBlackBoxData, so it has to run after
 * CreateElement: a button without an id is skipped.
 */
#include "timeline/user_can_state.h"

#include <cmath>

#include "platform/data/black_box_data.h"

namespace {

const char* const kSignalPrefix = "State_";
constexpr int kPrefixLength = 6;
constexpr int kSwitchOff = 1;
constexpr int kSwitchOn = 2;

// Times that are not valid compare by status alone, so a repeated invalid time causes no second
// look-up.
bool SameTime(const COleDateTime& first, const COleDateTime& second) {
    if (first.GetStatus() != second.GetStatus()) {
        return false;
    }
    return first.GetStatus() != COleDateTime::valid || static_cast<DATE>(first) == static_cast<DATE>(second);
}

}  // namespace

int CUserCanState::CreateElement(IThemeElement* parent) {
    CThemeControlUserBase::CreateElement(parent);
    AddEventHander(this);
    // The buttons only show states; the operator cannot press them.
    SetIsEnabled(false);
    // Without this, a second run would list buttons twice.
    m_signals.clear();
    if (FindElement("CanBusState") == nullptr) {
        return 0;
    }
    IThemeElement* states = FindElement("State");
    if (states == nullptr) {
        return 0;
    }
    for (int i = 0; i < states->GetLogicElementCount(); ++i) {
        auto* group = dynamic_cast<IThemeElement*>(states->GetLogicElement(i));
        if (group == nullptr) {
            continue;
        }
        for (int j = 0; j < group->GetLogicElementCount(); ++j) {
            auto* button = dynamic_cast<IThemeControlButton*>(group->GetLogicElement(j));
            if (button == nullptr) {
                continue;
            }
            const CString name = button->GetName();
            if (name.Find(kSignalPrefix) != -1) {
                m_signals.push_back({button, -1, name.Mid(kPrefixLength)});
            }
        }
    }
    return 0;
}

void CUserCanState::Arrange(CRect rect) {
    SetElementRect(rect);
    CThemeControlBase::Arrange(rect);
}

int CUserCanState::OnEvent(IThemeEvent*) {
    return 1;
}

void CUserCanState::SetBlackBoxData(CBlackBoxData* data) {
    m_data = data;
    if (data == nullptr) {
        return;  // forgetting the data keeps the ids for when it comes back
    }
    for (SCanStateSignal& signal : m_signals) {
        signal.fieldId = data->GetIdByName(signal.name);
    }
}

void CUserCanState::ClearStates() {
    // Forgetting the time lets the next SetTime apply the same moment again after a clear.
    m_lastTime = COleDateTime(0.0);
    for (SCanStateSignal& signal : m_signals) {
        signal.button->SetIsEnabled(false);
        signal.button->SetCheckState(0);
    }
    UpdateLayout();
}

void CUserCanState::SetTime(COleDateTime time) {
    if (m_data == nullptr || SameTime(time, m_lastTime)) {
        return;
    }
    m_lastTime = time;
    const int index = m_data->GetIndexByTime(time);
    // Without a record for this time the buttons keep what they showed.
    if (index == -1) {
        return;
    }
    for (SCanStateSignal& signal : m_signals) {
        double value = 0.0;
        // A field that is unknown or cannot be read leaves its button as it was.
        if (signal.fieldId == -1 || m_data->GetDataByIndex(signal.fieldId, index, value) == 0) {
            continue;
        }
        // Compared as a whole number so that no value, however large, is cast out of range.
        const double state = std::trunc(value);
        // The fraction is already cut off: 2.7 counts as 2 and ticks the button, while 0.9 becomes
        // 0 and disables it. NaN equals neither value and disables it too.
        if (state == kSwitchOff || state == kSwitchOn) {
            signal.button->SetIsEnabled(true);
            signal.button->SetCheckState(state == kSwitchOn ? 1 : 0);
        } else {
            signal.button->SetIsEnabled(false);
        }
    }
    UpdateLayout();
}
