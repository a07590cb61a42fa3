#pragma once
#include <memory>
#include <vector>

#include "frame/model/ref_ptr.h"
#include "frame/model/theme_element.h"
#include "platform/window/export.h"

class CLayoutAttachData;

// The framework's half of every element: children, layout, rendering, resources and the element's place
// in a window. Children belong to their parent, which holds one reference to each. UI thread only.
class KZ_THEME_API CThemeElementBase : public virtual IThemeElement {
  public:
    CThemeElementBase();
    ~CThemeElementBase() override;
    CThemeElementBase(const CThemeElementBase&) = delete;
    CThemeElementBase& operator=(const CThemeElementBase&) = delete;

    // Persistence through the framework's data stream; the host keeps no stream, so both do nothing.
    int ReadDVRData(IDVRStream* stream) override;
    int WriteDVRData(IDVRStream* stream) override;

    IThemeElement* GetChildElement(int index) override;
    int GetChildElementCount() override;
    // Inserts child before the given sibling, or at the end when before is null or no child.
    int AddChildElement(IThemeElement* child, IThemeElement* before) override;
    void DelChildElement(IThemeElement* child) override;
    // Between the coordinates of the window that shows the element and the element's own.
    CPoint RenderToPoint(CPoint point) override;
    CPoint PointToRender(CPoint point) override;

    int SetStyle(IThemeStyle* style) override;
    IDVRObject* GetResources() override;
    int SetResources(IDVRObject* resources) override;

    int InitElement() override;
    int LoadConfig(IDVRStream* stream) override;
    int SaveConfig(IDVRStream* stream) override;
    // Creates the children first, then marks the element as created.
    int CreateElement(IThemeElement* parent) override;
    // Destroys and releases the children, deepest first.
    int DestroyElement() override;
    int CreateVisulTree() override;
    // A new element of that class, made by name and added as the last child; null when unknown.
    IThemeElement* CreateChildElement(const char* className) override;
    int UpdateElement(IDVRStream* stream, IThemeElement* parent) override;
    IDVRObject* GetLogicElement(int index) override;
    int GetLogicElementCount() override;
    // Depth first through the children; the element itself when it bears the name.
    IThemeElement* FindElement(const char* name) override;
    // This element's resources, then, when searchParents is non-zero, its parents', then the theme's.
    IThemeResource* FindResource(const char* key, int searchParents) override;
    // Lays out again, and repaints, what a change of the element can have moved: the element alone
    // while it wants the size it had, else its parent too, up to the whole window.
    void UpdateLayout() override;
    CSize Measure(CSize available) override;
    void Arrange(CRect rect) override;
    void Render(CDC* dc) override;
    void InvalidateArrange() override;
    void InvalidateMeasure() override;
    void InvalidateVisual() override;
    int HitTestElement(int x, int y) override;

    int SetVisibility(VisibilityType value) override;
    // Visible when this element and all its parents are.
    bool GetIsVisible() override;
    int SetIsFocused(bool value) override;
    void SetElementWnd(CWnd* wnd) override;
    // The window that shows this element: its own, or the nearest parent's.
    CWnd* GetRenderWnd() override;
    void SetParentElement(IThemeElement* parent) override;
    void SetParentAttachData(IThemeData* data) override;

    // The window that a child window of this element is created in.
    virtual CWnd* GetParentWnd();

    // Where this element asks to go in its parent's layout; made on first use.
    CLayoutAttachData& LayoutAttachData();
    // Panels take any number of child elements from markup; other elements one content at most.
    virtual bool HoldsChildren() { return false; }
    // A mouse message at a point of the render window's client area; true when the element took it.
    // The framework offers it to the deepest element under the point, then to its parents.
    virtual bool OnMouseInput(UINT message, CPoint point);
    // A turn of the wheel, in WHEEL_DELTA units (positive away from the user) over a point of the render
    // window's client area; offered like the other mouse input. True when the element scrolled.
    virtual bool OnMouseWheel(int delta, CPoint point);
    // The deepest visible, hit-test-visible element under the point, or null.
    IThemeElement* ElementAt(CPoint point);

  protected:
    // What an element wants inside its margins, and how it fills its arranged area; panels and controls
    // override these instead of Measure and Arrange, which add margins, sizes, limits and alignment.
    virtual CSize MeasureOverride(CSize available);
    virtual void ArrangeOverride(CRect inner);
    // Paints the element itself; Render then paints the children on top.
    virtual void RenderSelf(CDC* dc);
    // Raises an event from this element at once: to this element and then each parent, its handlers
    // first and then its own OnEvent, each handler once.
    void RaiseEvent(IThemeEvent* event);

  private:
    // What the parent gave the element in the last layout, to lay it out alone in the same place.
    struct SLastLayout {
        CSize available;
        CRect slot;
        bool arranged = false;
    };

    std::vector<TRefPtr<IThemeElement>> m_children;
    SLastLayout m_lastLayout;
    TRefPtr<IDVRObject> m_resources;
    std::unique_ptr<CLayoutAttachData> m_layoutAttach;
};

// The sizing of an element as the layout arithmetic takes it.
namespace layout {
struct SSizing;
}
KZ_THEME_API layout::SSizing SizingOf(IThemeElement& element);
