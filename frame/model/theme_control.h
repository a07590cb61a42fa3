/*
 * Declares themed controls, content controls, user controls and dialog windows together with the
 * state they keep. A named value lives in a private TProperty member: the getter reads it with
 * Get, and a plain setter hands its argument to Store and returns the result. Where a setter is
 * pure, as for template, content and window state, the implementing class does its own work and
 * stores through a protected helper. Object values can also be put in through StoreRaw, which goes
 * around the setter. Inheritance is virtual, so an object that reaches IThemeControl by several
 * paths has one set of its members.
 */
#pragma once
#include "frame/model/theme_element.h"

// Template, brushes, borders, font, content alignment and tab order of a control.
class IThemeControl : public virtual IThemeElement {
  public:
    virtual IThemeTemplateControl* GetTemplate() { return m_template.Get(); }
    // An implementation that wants to report the change through OnTemplateChanged has to read
    // GetTemplate before it stores, because the property holds one pointer and the old one cannot
    // be had from here afterwards.
    virtual int SetTemplate(IThemeTemplateControl* value) = 0;
    // Does not pass through SetTemplate, so whatever an implementation does there is skipped for a
    // value put in this way, and there is no result to test.
    virtual void StoreTemplate(IThemeTemplateControl* value) { m_template.StoreRaw(value); }
    virtual IThemeBrush* GetBackground() { return m_background.Get(); }
    // The brush is not looked at here: null goes to Store like any other pointer, and Store's
    // result is passed on unchanged.
    virtual int SetBackground(IThemeBrush* brush) { return m_background.Store(brush); }
    virtual void StoreBackground(IThemeBrush* brush) { m_background.StoreRaw(brush); }
    virtual IThemeBrush* GetBorderBrush() { return m_borderBrush.Get(); }
    virtual int SetBorderBrush(IThemeBrush* brush) { return m_borderBrush.Store(brush); }
    virtual void StoreBorderBrush(IThemeBrush* brush) { m_borderBrush.StoreRaw(brush); }
    virtual IThemeBrush* GetForeground() { return m_foreground.Get(); }
    virtual int SetForeground(IThemeBrush* brush) { return m_foreground.Store(brush); }
    virtual void StoreForeground(IThemeBrush* brush) { m_foreground.StoreRaw(brush); }
    // The root of the visual tree that the framework built from the control's template.
    virtual IDVRObject* GetVisualRoot() = 0;
    // No member of this interface holds the root. Both accessors are pure, so the implementing
    // class keeps the pointer and has to settle who owns the reference.
    virtual int SetVisualRoot(IDVRObject* root) = 0;
    virtual CRect GetBorderThickness() { return m_borderThickness.Get(); }
    // The CRect serves as four numbers, one for each side, and not as a place on the screen: {1,
    // 1, 1, 3} means 1 at the left, top and right and 3 at the bottom.
    virtual int SetBorderThickness(CRect value) { return m_borderThickness.Store(value); }
    virtual CRect GetPadding() { return m_padding.Get(); }
    virtual int SetPadding(CRect value) { return m_padding.Store(value); }
    virtual CString GetFontFamily() { return m_fontFamily.Get(); }
    // The string comes by value, so the caller may change or drop its own as soon as the call
    // returns.
    virtual int SetFontFamily(CString value) { return m_fontFamily.Store(value); }
    virtual int GetFontSize() { return m_fontSize.Get(); }
    // No range is checked here; zero or a negative size reaches Store as given.
    virtual int SetFontSize(int value) { return m_fontSize.Store(value); }
    virtual CString GetFontStretch() { return m_fontStretch.Get(); }
    virtual int SetFontStretch(CString value) { return m_fontStretch.Store(value); }
    virtual CString GetFontStyle() { return m_fontStyle.Get(); }
    virtual int SetFontStyle(CString value) { return m_fontStyle.Store(value); }
    virtual CString GetFontWeight() { return m_fontWeight.Get(); }
    virtual int SetFontWeight(CString value) { return m_fontWeight.Store(value); }
    virtual HorizontalAlignmentType GetHorizontalContentAlignment() {
        return m_horizontalContentAlignment.Get();
    }
    virtual int SetHorizontalContentAlignment(HorizontalAlignmentType value) {
        return m_horizontalContentAlignment.Store(value);
    }
    virtual VerticalAlignmentType GetVerticalContentAlignment() { return m_verticalContentAlignment.Get(); }
    virtual int SetVerticalContentAlignment(VerticalAlignmentType value) {
        return m_verticalContentAlignment.Store(value);
    }
    virtual bool GetIsTabStop() { return m_isTabStop.Get(); }
    virtual int SetIsTabStop(bool value) { return m_isTabStop.Store(value); }
    virtual int GetTabIndex() { return m_tabIndex.Get(); }
    // The number is not compared with that of other controls, so two controls can hold the same
    // index, and code that orders by it needs a rule for ties.
    virtual int SetTabIndex(int value) { return m_tabIndex.Store(value); }
    // A text the framework keeps for the control, without property or notification.
    virtual CString GetControlText() { return m_controlText; }
    virtual void SetControlText(CString text) { m_controlText = text; }
    virtual void OnTemplateChanged(IThemeTemplateControl* oldTemplate,
                                   IThemeTemplateControl* newTemplate) = 0;

  protected:
    // The way to m_template for an implementation of SetTemplate, since the member is private.
    // Calling SetTemplate there instead would only call itself again.
    int StoreTemplateProperty(IThemeTemplateControl* value) { return m_template.Store(value); }

  private:
    // The setter's address is the only template argument, so the value type can come only from its
    // parameter: IThemeTemplateControl* here, CRect for SetPadding. The setters are virtual, so a
    // call through such a pointer lands in the override of the object's own class.
    TProperty<&IThemeControl::SetTemplate> m_template{this, "Template"};
    TProperty<&IThemeControl::SetBackground> m_background{this, "Background"};
    TProperty<&IThemeControl::SetBorderBrush> m_borderBrush{this, "BorderBrush"};
    TProperty<&IThemeControl::SetForeground> m_foreground{this, "Foreground"};
    TProperty<&IThemeControl::SetBorderThickness> m_borderThickness{this, "BorderThickness"};
    TProperty<&IThemeControl::SetPadding> m_padding{this, "Padding"};
    TProperty<&IThemeControl::SetFontFamily> m_fontFamily{this, "FontFamily"};
    TProperty<&IThemeControl::SetFontSize> m_fontSize{this, "FontSize"};
    TProperty<&IThemeControl::SetFontStretch> m_fontStretch{this, "FontStretch"};
    TProperty<&IThemeControl::SetFontStyle> m_fontStyle{this, "FontStyle"};
    TProperty<&IThemeControl::SetFontWeight> m_fontWeight{this, "FontWeight"};
    TProperty<&IThemeControl::SetHorizontalContentAlignment> m_horizontalContentAlignment{
        this, "HorizontalContentAlignment"};
    TProperty<&IThemeControl::SetVerticalContentAlignment> m_verticalContentAlignment{
        this, "VerticalContentAlignment"};
    TProperty<&IThemeControl::SetIsTabStop> m_isTabStop{this, "IsTabStop"};
    // The names are plain text that the compiler cannot check. FindProperty of the property host
    // compares them exactly, so "tabindex" would not find an entry called "TabIndex".
    TProperty<&IThemeControl::SetTabIndex> m_tabIndex{this, "TabIndex"};
    CString m_controlText;
};

// The content object of a content control; it holds one reference while set.
class IThemeControlContent : public virtual IThemeControl {
  public:
    virtual IDVRObject* GetContent() { return m_content.Get(); }
    // Content can be any IDVRObject, not just an element, so code that needs an element has to
    // cast what GetContent returns and be ready for a failed cast.
    virtual int SetContent(IDVRObject* content) = 0;
    virtual void StoreContent(IDVRObject* content) { m_content.StoreRaw(content); }
    virtual void OnContentChanged(IDVRObject* oldContent, IDVRObject* newContent) = 0;

  protected:
    // Returns Store's result, so an implementation of SetContent can base its answer and its call
    // of OnContentChanged on it.
    int StoreContentProperty(IDVRObject* content) { return m_content.Store(content); }

  private:
    TProperty<&IThemeControlContent::SetContent> m_content{this, "Content"};
};

// The configuration source of a user control.
class IThemeControlUser : public virtual IThemeControlContent {
  public:
    virtual CString GetConfigSource() { return m_configSource.Get(); }
    // Only records the source; this body reads or loads nothing from it.
    virtual int SetConfigSource(CString source) { return m_configSource.Store(source); }

  private:
    TProperty<&IThemeControlUser::SetConfigSource> m_configSource{this, "ConfigSource"};
};

// Position, title, state and style of a dialog window, and showing it.
class IThemeWindow : public virtual IThemeControlContent {
  public:
    // The markup file the window is built from, set before it is shown.
    virtual CString GetMarkupFile() { return m_markupFile; }
    virtual void SetMarkupFile(CString file) { m_markupFile = file; }
    virtual int GetLeft() { return m_left.Get(); }
    // Records the number without moving a window itself. Negative values are not refused, and a
    // window on a monitor left of the primary one needs them.
    virtual int SetLeft(int value) { return m_left.Store(value); }
    virtual int GetTop() { return m_top.Get(); }
    virtual int SetTop(int value) { return m_top.Store(value); }
    virtual bool GetAllowsTransparency() { return m_allowsTransparency.Get(); }
    virtual int SetAllowsTransparency(bool value) { return m_allowsTransparency.Store(value); }
    virtual int GetDialogResult() { return m_dialogResult.Get(); }
    // Stores the result without closing the window; Close is a call of its own.
    virtual int SetDialogResult(int value) { return m_dialogResult.Store(value); }
    virtual CString GetIcon() { return m_icon.Get(); }
    virtual int SetIcon(CString value) { return m_icon.Store(value); }
    virtual bool GetIsActive() { return m_isActive.Get(); }
    // Records the state only. Bringing the window to the front is the task of Activate, so setting
    // true here is no substitute for it.
    virtual int SetIsActive(bool value) { return m_isActive.Store(value); }
    virtual bool GetShowActivated() { return m_showActivated.Get(); }
    virtual int SetShowActivated(bool value) { return m_showActivated.Store(value); }
    virtual bool GetShowInTaskbar() { return m_showInTaskbar.Get(); }
    virtual int SetShowInTaskbar(bool value) { return m_showInTaskbar.Store(value); }
    virtual IThemeString* GetTitle() { return m_title.Get(); }
    // The title is an object, unlike the icon, which is a CString. That is why it has a raw store
    // beside its setter and is passed by pointer.
    virtual int SetTitle(IThemeString* title) { return m_title.Store(title); }
    virtual void StoreTitle(IThemeString* title) { m_title.StoreRaw(title); }
    virtual bool GetTopmost() { return m_topmost.Get(); }
    virtual int SetTopmost(bool value) { return m_topmost.Store(value); }
    virtual bool GetMaximizedFullscreen() { return m_maximizedFullscreen.Get(); }
    virtual int SetMaximizedFullscreen(bool value) { return m_maximizedFullscreen.Store(value); }
    virtual ResizeModeType GetResizeMode() { return m_resizeMode.Get(); }
    virtual int SetResizeMode(ResizeModeType value) { return m_resizeMode.Store(value); }
    virtual WindowStateType GetWindowState() { return m_windowState.Get(); }
    // Pure, unlike the other window setters here, so a class that implements it decides what a
    // change of state does to the real window and then records the value with StoreWindowState.
    virtual int SetWindowState(WindowStateType value) = 0;
    virtual WindowStyleType GetWindowStyle() { return m_windowStyle.Get(); }
    virtual int SetWindowStyle(WindowStyleType value) { return m_windowStyle.Store(value); }
    virtual WindowStartupLocationType GetWindowStartupLocation() { return m_windowStartupLocation.Get(); }
    virtual int SetWindowStartupLocation(WindowStartupLocationType value) {
        return m_windowStartupLocation.Store(value);
    }
    // The rectangle to return to from a maximised state, and flags of the framework; plain stores.
    virtual CRect GetRestoreRect() { return m_restoreRect; }
    // The rectangle is whatever the caller last gave; it is not taken from the window here. Code
    // that maximises has to store it first.
    virtual void SetRestoreRect(CRect rect) { m_restoreRect = rect; }
    virtual int GetWindowFlags() { return m_windowFlags; }
    // Replaces the whole value and does not merge bits: with 5 stored, SetWindowFlags(2) leaves 2,
    // not 7. To change one bit, read the flags, alter them and write them back.
    virtual void SetWindowFlags(int flags) { m_windowFlags = flags; }
    virtual void Show() = 0;
    virtual bool ShowDialog() = 0;
    virtual void Close() = 0;
    virtual void Hide() = 0;
    virtual bool Activate() = 0;
    virtual void DragMove() = 0;

  protected:
    int StoreWindowState(WindowStateType value) { return m_windowState.Store(value); }

  private:
    CString m_markupFile;
    TProperty<&IThemeWindow::SetLeft> m_left{this, "Left"};
    TProperty<&IThemeWindow::SetTop> m_top{this, "Top"};
    TProperty<&IThemeWindow::SetAllowsTransparency> m_allowsTransparency{this, "AllowsTransparency"};
    TProperty<&IThemeWindow::SetDialogResult> m_dialogResult{this, "DialogResult"};
    TProperty<&IThemeWindow::SetIcon> m_icon{this, "Icon"};
    TProperty<&IThemeWindow::SetIsActive> m_isActive{this, "IsActive"};
    // Given true at construction, as ShowInTaskbar is, so a window that nobody configures has both
    // switched on.
    TProperty<&IThemeWindow::SetShowActivated> m_showActivated{this, "ShowActivated", true};
    TProperty<&IThemeWindow::SetShowInTaskbar> m_showInTaskbar{this, "ShowInTaskbar", true};
    TProperty<&IThemeWindow::SetTitle> m_title{this, "Title"};
    TProperty<&IThemeWindow::SetTopmost> m_topmost{this, "Topmost"};
    TProperty<&IThemeWindow::SetMaximizedFullscreen> m_maximizedFullscreen{this, "MaximizedFullscreen"};
    TProperty<&IThemeWindow::SetResizeMode> m_resizeMode{this, "ResizeMode", ResizeModeType::CanResize};
    TProperty<&IThemeWindow::SetWindowState> m_windowState{this, "WindowState"};
    TProperty<&IThemeWindow::SetWindowStyle> m_windowStyle{this, "WindowStyle",
                                                           WindowStyleType::SingleBorderWindow};
    TProperty<&IThemeWindow::SetWindowStartupLocation> m_windowStartupLocation{
        this, "WindowStartupLocation", WindowStartupLocationType::CenterOwner};
    // Zeros until SetRestoreRect is called, so an empty rectangle is the sign that none has been
    // stored.
    CRect m_restoreRect{0, 0, 0, 0};
    int m_windowFlags = 0;
};
