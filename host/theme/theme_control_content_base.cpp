/*
 * Gives a control a single content object, which may be an element or a text. An element also
 * becomes a child, so the base class lays it out, paints it and finds it under the mouse; a text
 * is measured and drawn here. SetContent keeps the property and the child list in step, so content
 * has to be changed through it.
 */
#include "platform/theme/theme_control_content_base.h"

#include "host/theme/device_context.h"
#include "host/theme/text_painter.h"

int CThemeControlContentBase::SetContent(IDVRObject* content) {
    IDVRObject* old = GetContent();
    // The child list already matches in this case, so it is left alone and OnContentChanged is not
    // called.
    if (old == content) {
        return StoreContentProperty(content);
    }
    // Held across the change, so that the old element's last reference is not the property's.
    const TRefPtr<IDVRObject> keepOld = TRefPtr<IDVRObject>::Share(old);
    if (auto* oldElement = dynamic_cast<IThemeElement*>(old)) {
        DelChildElement(oldElement);
    }
    const int result = StoreContentProperty(content);
    // A cast of null gives null, so clearing the content or setting a text adds no child.
    if (auto* newElement = dynamic_cast<IThemeElement*>(content)) {
        AddChildElement(newElement, nullptr);
    }
    OnContentChanged(old, content);
    return result;
}

void CThemeControlContentBase::OnContentChanged(IDVRObject*, IDVRObject*) {
    InvalidateMeasure();
    InvalidateVisual();
}

// A panel's logic elements are its children; a content control's is its content.
IDVRObject* CThemeControlContentBase::GetLogicElement(int index) {
    if (HoldsChildren()) {
        return CThemeElementBase::GetLogicElement(index);
    }
    // Only index 0 can answer, and a text does not count as a logic element, in agreement with
    // GetLogicElementCount.
    return index == 0 && dynamic_cast<IThemeElement*>(GetContent()) != nullptr ? GetContent() : nullptr;
}

int CThemeControlContentBase::GetLogicElementCount() {
    if (HoldsChildren()) {
        return CThemeElementBase::GetLogicElementCount();
    }
    return dynamic_cast<IThemeElement*>(GetContent()) != nullptr ? 1 : 0;
}

int CThemeControlContentBase::CreateElement(IThemeElement* parent) {
    return CThemeElementBase::CreateElement(parent);
}

int CThemeControlContentBase::DestroyElement() {
    // Goes through SetContent so that an element leaves the child list and the property together.
    if (GetContent() != nullptr) {
        SetContent(nullptr);
    }
    return CThemeControlBase::DestroyElement();
}

// Content that is not a string gives an empty text, which measuring and drawing both treat as
// nothing to show.
CString CThemeControlContentBase::GetContentText() {
    CString text;
    if (auto* themeText = dynamic_cast<IThemeString*>(GetContent())) {
        themeText->GetString(text);
    }
    return text;
}

CSize CThemeControlContentBase::MeasureContent(CSize) {
    const CString text = GetContentText();
    return text.IsEmpty() ? CSize(0, 0) : text_painter::Measure(GetControlFont(), text);
}

void CThemeControlContentBase::RenderContent(CDC* dc, const CRect& inner) {
    const CString text = GetContentText();
    if (!text.IsEmpty()) {
        text_painter::Draw(HandleOf(dc), GetControlFont(), GetTextColor(), text, inner,
                           GetHorizontalContentAlignment(), GetVerticalContentAlignment());
    }
}
