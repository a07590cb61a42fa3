/*
 * Declares the element interfaces that themed controls build on, and a ready-made handler list for
 * events. IThemeElementFramework keeps name, style, size, alignment and limits; IThemeElement adds
 * creation, layout, drawing, lookup and state. Values with a name are TProperty members, while
 * plain members hold window and parent pointers, layout results and flags. Layout runs through
 * Measure, whose wish is kept as the desired size, and then Arrange, whose rectangle is kept as
 * the element rectangle, with a validity flag for each. IThemeEventSenderImp fires an event over a
 * copy of its list and checks the live list before each call.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "frame/model/registered_walk.h"
#include "frame/model/theme_resources.h"
#include "frame/model/theme_visual.h"

// Only pointers to these types appear below, so declarations are enough. CString, CRect and CSize
// are held by value and need their full definitions.
class CDC;
class CWnd;
class IDVRStream;

// Name, style, size, alignment and limits of an element. The framework base supplies what is pure here.
class IThemeElementFramework : public virtual IThemeVisual {
  public:
    // The usual C++ ABIs lay out virtual functions in the order they are declared. Adding,
    // removing or moving one in these interfaces shifts the later ones, so modules that exchange
    // such objects must be built against the same declarations.
    virtual CString GetName() { return m_name.Get(); }
    virtual int SetName(CString name) { return m_name.Store(name); }
    virtual IThemeStyle* GetStyle() { return m_style.Get(); }
    // Pure because the value alone is not enough: the implementing class applies the style in its
    // own way and stores it through StoreStyleProperty.
    virtual int SetStyle(IThemeStyle* style) = 0;
    virtual void StoreStyle(IThemeStyle* style) { m_style.StoreRaw(style); }
    virtual int GetWidth() { return m_width.Get(); }
    // The limits are not applied here: with a minimum width of 80, SetWidth(50) still hands 50 to
    // Store. Code that lays the element out has to bring the two together.
    virtual int SetWidth(int width) { return m_width.Store(width); }
    virtual int GetHeight() { return m_height.Get(); }
    virtual int SetHeight(int height) { return m_height.Store(height); }
    virtual HorizontalAlignmentType GetHorizontalAlignment() { return m_horizontalAlignment.Get(); }
    virtual int SetHorizontalAlignment(HorizontalAlignmentType value) {
        return m_horizontalAlignment.Store(value);
    }
    virtual VerticalAlignmentType GetVerticalAlignment() { return m_verticalAlignment.Get(); }
    virtual int SetVerticalAlignment(VerticalAlignmentType value) { return m_verticalAlignment.Store(value); }
    virtual CRect GetMargin() { return m_margin.Get(); }
    virtual int SetMargin(CRect margin) { return m_margin.Store(margin); }
    virtual int GetMaxHeight() { return m_maxHeight.Get(); }
    // A maximum below the minimum is not refused: MaxHeight 20 can stand beside MinHeight 50, and
    // whoever applies the limits has to choose which one wins.
    virtual int SetMaxHeight(int value) { return m_maxHeight.Store(value); }
    virtual int GetMaxWidth() { return m_maxWidth.Get(); }
    virtual int SetMaxWidth(int value) { return m_maxWidth.Store(value); }
    virtual int GetMinHeight() { return m_minHeight.Get(); }
    virtual int SetMinHeight(int value) { return m_minHeight.Store(value); }
    virtual int GetMinWidth() { return m_minWidth.Get(); }
    virtual int SetMinWidth(int value) { return m_minWidth.Store(value); }
    // The size the last measure wanted, and the rectangle the last arrange gave; plain stores.
    virtual CSize GetDesiredSize() { return m_desiredSize; }
    virtual void SetDesiredSize(CSize size) { m_desiredSize = size; }
    virtual CRect GetElementRect() { return m_elementRect; }
    virtual void SetElementRect(CRect rect) { m_elementRect = rect; }
    virtual IDVRObject* GetResources() = 0;
    // This interface has no member for the resources, so the implementing class keeps the pointer
    // as well as the rules for its reference.
    virtual int SetResources(IDVRObject* resources) = 0;
    virtual CString GetCursor() { return m_cursor.Get(); }
    virtual int SetCursor(CString cursor) { return m_cursor.Store(cursor); }

  private:
    // Members are built after the base classes and in the order declared. While they are, `this`
    // is still under construction, so overrides of derived classes cannot be reached through it
    // yet.
    TProperty<&IThemeElementFramework::SetName> m_name{this, "Name"};
    TProperty<&IThemeElementFramework::SetStyle> m_style{this, "Style"};
    TProperty<&IThemeElementFramework::SetWidth> m_width{this, "Width"};
    TProperty<&IThemeElementFramework::SetHeight> m_height{this, "Height"};
    TProperty<&IThemeElementFramework::SetHorizontalAlignment> m_horizontalAlignment{this,
                                                                                     "HorizontalAlignment"};
    TProperty<&IThemeElementFramework::SetVerticalAlignment> m_verticalAlignment{this, "VerticalAlignment"};
    TProperty<&IThemeElementFramework::SetMargin> m_margin{this, "Margin"};
    TProperty<&IThemeElementFramework::SetMaxHeight> m_maxHeight{this, "MaxHeight"};
    TProperty<&IThemeElementFramework::SetMaxWidth> m_maxWidth{this, "MaxWidth"};
    TProperty<&IThemeElementFramework::SetMinHeight> m_minHeight{this, "MinHeight"};
    TProperty<&IThemeElementFramework::SetMinWidth> m_minWidth{this, "MinWidth"};
    // Zeros before the first measure, so 0 by 0 can mean "wants no room" as well as "not measured
    // yet". The measure flag, which starts false, helps to tell the two apart.
    CSize m_desiredSize{0, 0};
    CRect m_elementRect{0, 0, 0, 0};
    TProperty<&IThemeElementFramework::SetCursor> m_cursor{this, "Cursor"};

  protected:
    // The style's own setter stores through here.
    int StoreStyleProperty(IThemeStyle* style) { return m_style.Store(style); }
};

// An element's life, layout, rendering and state.
class IThemeElement : public virtual IThemeElementFramework, public virtual IThemeEventSender {
  public:
    virtual int InitElement() = 0;
    virtual int LoadConfig(IDVRStream* stream) = 0;
    virtual int SaveConfig(IDVRStream* stream) = 0;
    virtual int CreateElement(IThemeElement* parent) = 0;
    virtual int DestroyElement() = 0;
    virtual int CreateVisulTree() = 0;
    virtual IThemeElement* CreateChildElement(const char* className) = 0;
    virtual int UpdateElement(IDVRStream* stream, IThemeElement* parent) = 0;
    virtual IDVRObject* GetLogicElement(int index) = 0;
    virtual int GetLogicElementCount() = 0;
    virtual IThemeElement* FindElement(const char* name) = 0;
    virtual IThemeResource* FindResource(const char* key, int searchParents) = 0;
    virtual void UpdateLayout() = 0;
    virtual CSize Measure(CSize available) = 0;
    virtual void Arrange(CRect rect) = 0;
    virtual void Render(CDC* dc) = 0;
    virtual void InvalidateArrange() = 0;
    virtual void InvalidateMeasure() = 0;
    virtual void InvalidateVisual() = 0;
    virtual int HitTestElement(int x, int y) = 0;

    virtual int GetWindowID() { return m_windowId.Get(); }
    virtual int SetWindowID(int id) { return m_windowId.Store(id); }
    virtual bool GetFocusable() { return m_focusable.Get(); }
    virtual int SetFocusable(bool value) { return m_focusable.Store(value); }
    virtual VisibilityType GetVisibility() { return m_visibility.Get(); }
    // An implementation has two things to keep in step: the Visibility property, through
    // StoreVisibility, and the plain flag behind GetIsVisible, through StoreIsVisible. Neither
    // helper touches the other's value.
    virtual int SetVisibility(VisibilityType value) = 0;
    virtual double GetOpacity() { return m_opacity.Get(); }
    // Not clamped here: 1.5 or a negative number goes to Store as given, so drawing code cannot
    // count on a range of 0 to 1.
    virtual int SetOpacity(double value) { return m_opacity.Store(value); }
    virtual bool GetClipToBounds() { return m_clipToBounds.Get(); }
    virtual int SetClipToBounds(bool value) { return m_clipToBounds.Store(value); }
    virtual CString GetTag() { return m_tag.Get(); }
    virtual int SetTag(CString tag) { return m_tag.Store(tag); }
    virtual int GetZIndex() { return m_zIndex; }
    // A plain store without a property, so nobody is told of the change; the caller itself has to
    // see to any new sorting or drawing.
    virtual void SetZIndex(int value) { m_zIndex = value; }
    // Has no public setter in this interface. The flag changes only through the protected
    // StoreIsVisible, so it is for the implementing class to work out.
    virtual bool GetIsVisible() { return m_isVisible; }
    virtual bool GetIsEnabled() { return m_isEnabled.Get(); }
    // Affects this element's own value only; child elements are not visited here.
    virtual int SetIsEnabled(bool value) { return m_isEnabled.Store(value); }
    virtual bool GetIsFocused() { return m_isFocused.Get(); }
    // Pure, while the mouse-over setter is a plain store: the implementing class can move the
    // keyboard focus along with the value and then record it with StoreIsFocused.
    virtual int SetIsFocused(bool value) = 0;
    virtual bool GetIsMouseOver() { return m_isMouseOver.Get(); }
    virtual int SetIsMouseOver(bool value) { return m_isMouseOver.Store(value); }
    virtual bool GetIsMouseCaptured() { return m_isMouseCaptured.Get(); }
    // Records that the mouse is captured; this body does not capture or release it.
    virtual int SetIsMouseCaptured(bool value) { return m_isMouseCaptured.Store(value); }
    virtual bool GetIsHitTestVisible() { return m_isHitTestVisible.Get(); }
    virtual int SetIsHitTestVisible(bool value) { return m_isHitTestVisible.Store(value); }
    virtual bool GetIsMeasureValid() { return m_isMeasureValid; }
    // The two validity flags are independent here. Clearing this one leaves the arrange flag as it
    // was, so code that makes a measure stale must clear the other itself if the arrangement is
    // stale too.
    virtual void SetIsMeasureValid(bool value) { m_isMeasureValid = value; }
    virtual bool GetIsArrangeValid() { return m_isArrangeValid; }
    virtual void SetIsArrangeValid(bool value) { m_isArrangeValid = value; }
    // Set by a control that keeps a child window of its own, so that the framework leaves the drawing
    // of its area to that window.
    virtual bool GetHostsWindow() { return m_hostsWindow; }
    virtual void SetHostsWindow(bool value) { m_hostsWindow = value; }
    virtual int GetLayoutGeneration() { return m_layoutGeneration; }
    // Nothing here advances the number: it starts at 0 and stays at what the caller last set.
    virtual void SetLayoutGeneration(int value) { m_layoutGeneration = value; }
    virtual CWnd* GetElementWnd() { return m_elementWnd; }
    virtual void SetElementWnd(CWnd* wnd) = 0;
    virtual CWnd* GetRenderWnd() = 0;
    virtual void SetRenderWnd(CWnd* wnd) { m_renderWnd = wnd; }
    virtual IThemeElement* GetParentElement() { return m_parentElement; }
    virtual void SetParentElement(IThemeElement* parent) = 0;
    // Six values the framework keeps for an element; they mean nothing to the module.
    virtual std::intptr_t GetFrameworkValue1() { return m_frameworkValues[0]; }
    // Value N lives in slot N - 1, so value 1 is slot 0 and value 6 is slot 5. The type is an
    // integer wide enough for a pointer, so either can be kept without loss; a pointer kept this
    // way holds no reference.
    virtual void SetFrameworkValue1(std::intptr_t value) { m_frameworkValues[0] = value; }
    virtual std::intptr_t GetFrameworkValue2() { return m_frameworkValues[1]; }
    virtual void SetFrameworkValue2(std::intptr_t value) { m_frameworkValues[1] = value; }
    virtual std::intptr_t GetFrameworkValue3() { return m_frameworkValues[2]; }
    virtual void SetFrameworkValue3(std::intptr_t value) { m_frameworkValues[2] = value; }
    virtual std::intptr_t GetFrameworkValue4() { return m_frameworkValues[3]; }
    virtual void SetFrameworkValue4(std::intptr_t value) { m_frameworkValues[3] = value; }
    virtual std::intptr_t GetFrameworkValue5() { return m_frameworkValues[4]; }
    virtual void SetFrameworkValue5(std::intptr_t value) { m_frameworkValues[4] = value; }
    virtual std::intptr_t GetFrameworkValue6() { return m_frameworkValues[5]; }
    virtual void SetFrameworkValue6(std::intptr_t value) { m_frameworkValues[5] = value; }
    virtual IThemeData* GetParentAttachData() { return m_parentAttachData; }
    virtual void SetParentAttachData(IThemeData* data) = 0;

  protected:
    int StoreVisibility(VisibilityType value) { return m_visibility.Store(value); }
    int StoreIsFocused(bool value) { return m_isFocused.Store(value); }
    void StoreIsVisible(bool visible) { m_isVisible = visible; }
    // Replaces the pointer only. It neither creates nor destroys a window, so the implementation
    // of SetElementWnd has to clear it when the window goes.
    void StoreElementWnd(CWnd* wnd) { m_elementWnd = wnd; }
    // Takes no reference on the parent and gives none up, which leaves the lifetime to the
    // implementation of SetParentElement. The pointer has to be set to null or replaced before the
    // parent is destroyed.
    void StoreParentElement(IThemeElement* parent) { m_parentElement = parent; }
    // Overwrites the old pointer without releasing it, so an implementation that holds a reference
    // must deal with the old data before this call.
    void StoreParentAttachData(IThemeData* data) { m_parentAttachData = data; }

  private:
    // Has to cover the highest slot that the accessors above use, which is 5; they index with
    // constants and check no bounds.
    static constexpr int kFrameworkValueCount = 6;

    TProperty<&IThemeElement::SetWindowID> m_windowId{this, "WindowID"};
    TProperty<&IThemeElement::SetFocusable> m_focusable{this, "Focusable"};
    TProperty<&IThemeElement::SetVisibility> m_visibility{this, "Visibility"};
    TProperty<&IThemeElement::SetOpacity> m_opacity{this, "Opacity", 1.0};
    TProperty<&IThemeElement::SetClipToBounds> m_clipToBounds{this, "ClipToBounds"};
    TProperty<&IThemeElement::SetTag> m_tag{this, "Tag"};
    int m_zIndex = 0;
    bool m_isVisible = true;
    TProperty<&IThemeElement::SetIsEnabled> m_isEnabled{this, "IsEnabled", true};
    TProperty<&IThemeElement::SetIsFocused> m_isFocused{this, "IsFocused"};
    TProperty<&IThemeElement::SetIsMouseOver> m_isMouseOver{this, "IsMouseOver"};
    TProperty<&IThemeElement::SetIsMouseCaptured> m_isMouseCaptured{this, "IsMouseCaptured"};
    TProperty<&IThemeElement::SetIsHitTestVisible> m_isHitTestVisible{this, "IsHitTestVisible", true};
    // Both flags start false, so a new element counts as neither measured nor arranged until
    // someone sets them.
    bool m_isMeasureValid = false;
    bool m_isArrangeValid = false;
    bool m_hostsWindow = false;
    int m_layoutGeneration = 0;
    CWnd* m_elementWnd = nullptr;
    CWnd* m_renderWnd = nullptr;
    IThemeElement* m_parentElement = nullptr;
    std::intptr_t m_frameworkValues[kFrameworkValueCount] = {};
    IThemeData* m_parentAttachData = nullptr;
};

// The handler list of a themed object; it does not own the handlers.
template <class Element>
class IThemeEventSenderImp : public virtual Element {
  public:
    // A handler that removes itself, or is removed, while the event is fired makes no other miss it.
    int FireEvent(IThemeEvent* event) override {
        // The walk goes over a copy, so handlers may add or remove entries meanwhile; one added
        // now waits for the next event. Before each call it searches m_handlers again, so this
        // object has to stay alive until the walk ends. The lambda returns true each time because
        // no handler can stop the event.
        ForEachRegistered(m_handlers, [event](IThemeEventHander* handler) {
            handler->OnEvent(event);
            return true;
        });
        // The same result for an empty list, so 1 does not mean that somebody handled the event.
        return 1;
    }

    // Duplicates are kept: a handler added twice is called twice for one event. A null entry is
    // stored too, and the walk in FireEvent skips it.
    void AddEventHander(IThemeEventHander* handler) override { m_handlers.push_back(handler); }

    void DelEventHander(IThemeEventHander* handler) override {
        for (auto it = m_handlers.begin(); it != m_handlers.end(); ++it) {
            if (*it == handler) {
                // Takes out the first match only: with {A, B, A}, removing A leaves {B, A}, so
                // each add needs its own removal. The return must follow at once, because erase
                // makes the iterator invalid. An unknown handler changes nothing.
                m_handlers.erase(it);
                return;
            }
        }
    }

    // Called from inside a handler, this also ends the delivery of the current event, since the
    // walk no longer finds the remaining entries in the list.
    void ClearEventHander() override { m_handlers.clear(); }

    // The handlers in the order they were added, for the framework's delivery of a raised event.
    std::size_t GetEventHanderCount() const { return m_handlers.size(); }
    // An index past the end gives null. Removal shifts the later entries down: if A of {A, B, C}
    // removes itself while index 0 is being served, B moves to 0 and index 1 gives C. A loop by
    // index that calls handlers has to allow for that.
    IThemeEventHander* GetEventHander(std::size_t index) const {
        return index < m_handlers.size() ? m_handlers[index] : nullptr;
    }

  private:
    // Bare pointers, so a handler must be taken off the list before it is destroyed.
    std::vector<IThemeEventHander*> m_handlers;
};
