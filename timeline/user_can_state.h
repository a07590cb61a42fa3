#pragma once
#include <vector>

#include "contracts/can_state_panel.h"
#include "frame/theme_templates.h"
#include "platform/theme/theme_controls.h"
#include "platform/window/cstring.h"
#include "platform/window/ole_date_time.h"

class CBlackBoxData;

// One CAN-bus switch signal: the button that shows it and the black-box field it follows.
struct SCanStateSignal {
    IThemeControlButton* button = nullptr;  // owned by the markup
    int fieldId = -1;
    CString name;  // the button's name less its "State_" prefix
};

// The CAN-bus state panel of the playback page ("UserCanState"): every button under its "State" group
// named "State_" + a black-box field shows that switch at the play time, disabled when off, enabled
// and unticked for 1, enabled and ticked for 2. It takes no input. UI thread only.
class CUserCanState : public CThemeControlUserImp<CUserCanState>, public ICanStatePanel {
  public:
    int CreateElement(IThemeElement* parent) override;
    void Arrange(CRect rect) override;
    // The panel swallows every event of its buttons.
    int OnEvent(IThemeEvent* event) override;

    void SetBlackBoxData(CBlackBoxData* data) override;
    void SetTime(COleDateTime time) override;
    void ClearStates() override;

    const std::vector<SCanStateSignal>& Signals() const { return m_signals; }

  private:
    std::vector<SCanStateSignal> m_signals;
    CBlackBoxData* m_data = nullptr;
    COleDateTime m_lastTime{0.0};
};
