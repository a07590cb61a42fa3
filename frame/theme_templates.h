#pragma once
// The three templates the module's themed classes are made from. Each pins, for every element
// operation the parts leave open, which framework base answers it; a class overrides what its own
// behaviour needs and usually calls the same base member first.
#include "frame/model/dvr_object.h"
#include "frame/model/theme_element.h"
#include "platform/theme/theme_control_user_base.h"
#include "platform/theme/theme_window_base.h"

#define KZ_FORWARD_ELEMENT_BASE(BASE)                                           \
    int SaveConfig(IDVRStream* stream) override {                               \
        return BASE::SaveConfig(stream);                                        \
    }                                                                           \
    int CreateVisulTree() override {                                            \
        return BASE::CreateVisulTree();                                         \
    }                                                                           \
    IThemeElement* CreateChildElement(const char* name) override {              \
        return BASE::CreateChildElement(name);                                  \
    }                                                                           \
    int UpdateElement(IDVRStream* stream, IThemeElement* parent) override {     \
        return BASE::UpdateElement(stream, parent);                             \
    }                                                                           \
    IThemeElement* FindElement(const char* name) override {                     \
        return BASE::FindElement(name);                                         \
    }                                                                           \
    IThemeResource* FindResource(const char* key, int searchParents) override { \
        return BASE::FindResource(key, searchParents);                          \
    }                                                                           \
    void UpdateLayout() override {                                              \
        BASE::UpdateLayout();                                                   \
    }                                                                           \
    void Render(CDC* dc) override {                                             \
        BASE::Render(dc);                                                       \
    }                                                                           \
    void InvalidateArrange() override {                                         \
        BASE::InvalidateArrange();                                              \
    }                                                                           \
    void InvalidateMeasure() override {                                         \
        BASE::InvalidateMeasure();                                              \
    }                                                                           \
    void InvalidateVisual() override {                                          \
        BASE::InvalidateVisual();                                               \
    }                                                                           \
    int HitTestElement(int x, int y) override {                                 \
        return BASE::HitTestElement(x, y);                                      \
    }                                                                           \
    int SetVisibility(VisibilityType value) override {                          \
        return BASE::SetVisibility(value);                                      \
    }                                                                           \
    bool GetIsVisible() override {                                              \
        return BASE::GetIsVisible();                                            \
    }                                                                           \
    void SetElementWnd(CWnd* wnd) override {                                    \
        BASE::SetElementWnd(wnd);                                               \
    }                                                                           \
    CWnd* GetRenderWnd() override {                                             \
        return BASE::GetRenderWnd();                                            \
    }                                                                           \
    void SetParentElement(IThemeElement* parent) override {                     \
        BASE::SetParentElement(parent);                                         \
    }                                                                           \
    void SetParentAttachData(IThemeData* data) override {                       \
        BASE::SetParentAttachData(data);                                        \
    }                                                                           \
    int SetStyle(IThemeStyle* style) override {                                 \
        return BASE::SetStyle(style);                                           \
    }                                                                           \
    IThemeElement* GetChildElement(int index) override {                        \
        return BASE::GetChildElement(index);                                    \
    }                                                                           \
    int GetChildElementCount() override {                                       \
        return BASE::GetChildElementCount();                                    \
    }                                                                           \
    int AddChildElement(IThemeElement* child, IThemeElement* before) override { \
        return BASE::AddChildElement(child, before);                            \
    }                                                                           \
    void DelChildElement(IThemeElement* child) override {                       \
        BASE::DelChildElement(child);                                           \
    }                                                                           \
    CPoint RenderToPoint(CPoint point) override {                               \
        return BASE::RenderToPoint(point);                                      \
    }                                                                           \
    CPoint PointToRender(CPoint point) override {                               \
        return BASE::PointToRender(point);                                      \
    }                                                                           \
    int ReadDVRData(IDVRStream* stream) override {                              \
        return BASE::ReadDVRData(stream);                                       \
    }                                                                           \
    int WriteDVRData(IDVRStream* stream) override {                             \
        return BASE::WriteDVRData(stream);                                      \
    }

#define KZ_FORWARD_CONTENT_BASE(BASE)                                                \
    IDVRObject* GetLogicElement(int index) override {                                \
        return BASE::GetLogicElement(index);                                         \
    }                                                                                \
    int GetLogicElementCount() override {                                            \
        return BASE::GetLogicElementCount();                                         \
    }                                                                                \
    int SetContent(IDVRObject* content) override {                                   \
        return BASE::SetContent(content);                                            \
    }                                                                                \
    void OnContentChanged(IDVRObject* oldContent, IDVRObject* newContent) override { \
        BASE::OnContentChanged(oldContent, newContent);                              \
    }

#define KZ_FORWARD_CONTROL_BASE(BASE)                                                              \
    int SetTemplate(IThemeTemplateControl* value) override {                                       \
        return BASE::SetTemplate(value);                                                           \
    }                                                                                              \
    void OnTemplateChanged(IThemeTemplateControl* oldTemplate, IThemeTemplateControl* newTemplate) \
        override {                                                                                 \
        BASE::OnTemplateChanged(oldTemplate, newTemplate);                                         \
    }                                                                                              \
    int SetIsFocused(bool value) override {                                                        \
        return BASE::SetIsFocused(value);                                                          \
    }                                                                                              \
    void OnPropertyChanged(IDVRProperty* property) override {                                      \
        BASE::OnPropertyChanged(property);                                                         \
    }

// The element's life and layout, by the bases that answer them.
#define KZ_FORWARD_LIFE(INIT_BASE, CONFIG_BASE, CREATE_BASE, LAYOUT_BASE) \
    int InitElement() override {                                          \
        return INIT_BASE::InitElement();                                  \
    }                                                                     \
    int LoadConfig(IDVRStream* stream) override {                         \
        return CONFIG_BASE::LoadConfig(stream);                           \
    }                                                                     \
    int CreateElement(IThemeElement* parent) override {                   \
        return CREATE_BASE::CreateElement(parent);                        \
    }                                                                     \
    int DestroyElement() override {                                       \
        return LAYOUT_BASE::DestroyElement();                             \
    }                                                                     \
    CSize Measure(CSize available) override {                             \
        return LAYOUT_BASE::Measure(available);                           \
    }                                                                     \
    void Arrange(CRect rect) override {                                   \
        LAYOUT_BASE::Arrange(rect);                                       \
    }                                                                     \
    int OnEvent(IThemeEvent* event) override {                            \
        return LAYOUT_BASE::OnEvent(event);                               \
    }

// A user control: markup of its own, children found by name.
template <class T>
class CThemeControlUserImp : public CDVRObject<T, CThemeControlUserBase, 0>,
                             public IThemeEventSenderImp<IThemeElement> {
  public:
    KZ_FORWARD_LIFE(CThemeElementBase, CThemeControlUserBase, CThemeControlUserBase, CThemeControlBase)
    KZ_FORWARD_CONTENT_BASE(CThemeControlContentBase)
    KZ_FORWARD_CONTROL_BASE(CThemeControlBase)
    KZ_FORWARD_ELEMENT_BASE(CThemeElementBase)
};

// A content control: the module's controls that keep a window of their own inside the page.
template <class T, class I>
class CThemeControlContent : public CDVRObject<T, CThemeControlContentBase, 0>,
                             public IThemeEventSenderImp<IThemeElement>,
                             public virtual I {
  public:
    KZ_FORWARD_LIFE(CThemeElementBase, CThemeControlBase, CThemeControlContentBase, CThemeControlBase)
    KZ_FORWARD_CONTENT_BASE(CThemeControlContentBase)
    KZ_FORWARD_CONTROL_BASE(CThemeControlBase)
    KZ_FORWARD_ELEMENT_BASE(CThemeElementBase)
};

// A dialog window, made by class name through the framework's window factory.
template <class T, class I>
class CThemeWindow : public CDVRObject<T, CThemeWindowBase, 0>,
                     public IThemeEventSenderImp<IThemeElement>,
                     public virtual I {
  public:
    KZ_FORWARD_LIFE(CThemeWindowBase, CThemeWindowBase, CThemeWindowBase, CThemeWindowBase)
    int SetWindowState(WindowStateType value) override { return CThemeWindowBase::SetWindowState(value); }
    void Show() override { CThemeWindowBase::Show(); }
    bool ShowDialog() override { return CThemeWindowBase::ShowDialog(); }
    void Close() override { CThemeWindowBase::Close(); }
    void Hide() override { CThemeWindowBase::Hide(); }
    bool Activate() override { return CThemeWindowBase::Activate(); }
    void DragMove() override { CThemeWindowBase::DragMove(); }
    KZ_FORWARD_CONTENT_BASE(CThemeControlContentBase)
    KZ_FORWARD_CONTROL_BASE(CThemeControlBase)
    KZ_FORWARD_ELEMENT_BASE(CThemeElementBase)
};

#undef KZ_FORWARD_LIFE
#undef KZ_FORWARD_ELEMENT_BASE
#undef KZ_FORWARD_CONTENT_BASE
#undef KZ_FORWARD_CONTROL_BASE
