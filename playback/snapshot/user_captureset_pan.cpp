#include "playback/snapshot/user_captureset_pan.h"

#include "frame/element_helpers.h"
#include "platform/data/data_environment.h"
#include "platform/theme/theme_controls.h"
#include "platform/theme/theme_events.h"

namespace {

constexpr char kAllChannelButton[] = "CaptureAllChannel";
constexpr char kUseCaptureButton[] = "UseCapture";
constexpr char kSlider[] = "CaptureSetingSlider";
constexpr char kValueText[] = "CaptureSetingText";
constexpr char kSliderEventType[] = "CThemeEventSlider";
// The pane sits in its markup's root, inside the pop-up's content and frame: the pop-up is the
// fourth element up.
constexpr int kPopupDepth = 4;

CDataEnvironment& Environment() {
    return *CDataEnvironment::GetData();
}

}  // namespace

int CUserCapturesetPan::CreateElement(IThemeElement* parent) {
    CThemeControlUserImp::CreateElement(parent);
    m_allChannelButton = FindChild<IThemeControlButton>(this, kAllChannelButton);
    m_useCaptureButton = FindChild<IThemeControlButton>(this, kUseCaptureButton);
    m_slider = FindChild<IThemeControlSlider>(this, kSlider);
    m_valueText = FindChild<IThemeEleTextBlock>(this, kValueText);
    m_useCaptureState = Environment().GetIniData("Playback", "UserFrameCapture", 0);
    m_allChannelState = Environment().GetIniData("Playback", "CaptureAllChannel", 0);
    if (m_slider != nullptr) {
        m_slider->SetMinimum(kMinValue);
        m_slider->SetMaximum(kMaxValue);
        m_slider->SetSliderValue(kMinValue);
    }
    RefreshValueText();
    if (m_useCaptureButton != nullptr) {
        m_useCaptureButton->SetCheckState(m_useCaptureState == 1 ? 1 : 0);
    }
    if (m_allChannelButton != nullptr) {
        m_allChannelButton->SetCheckState(m_allChannelState == 1 ? 1 : 0);
    }
    return 0;
}

int CUserCapturesetPan::OnEvent(IThemeEvent* event) {
    CThemeControlUserImp::OnEvent(event);
    if (event == nullptr) {
        return 0;
    }
    const CString name = event->GetName();
    if (name == kAllChannelButton) {
        m_allChannelState = IsButtonChecked(m_allChannelButton);
    } else if (name == "Ok" || name == "Cancel") {
        ClosePopup();
    } else if (name == kUseCaptureButton) {
        m_useCaptureState = IsButtonChecked(m_useCaptureButton);
        // Frame capture works at the first value; the slider only chooses while it is off.
        if (m_useCaptureState == 1) {
            m_captureValue = kMinValue;
            EnableElement(m_slider, 0);
        } else {
            EnableElement(m_slider, 1);
            m_captureValue = 0;
        }
    } else if (event->IsType(kSliderEventType) && event->GetParam1() == CThemeEventSlider::kValueChanged) {
        m_captureValue = name == kSlider ? event->GetParam2() : kMinValue;
        RefreshValueText();
    }
    return 0;
}

void CUserCapturesetPan::ClosePopup() {
    IThemeElement* element = this;
    for (int i = 0; i < kPopupDepth && element != nullptr; ++i) {
        element = element->GetParentElement();
    }
    if (auto* popup = dynamic_cast<IThemeControlPopup*>(element)) {
        popup->Close();
    }
}

void CUserCapturesetPan::RefreshValueText() {
    CString text;
    text.Format("%d", m_captureValue);
    SetElementText(m_valueText, text);
}
