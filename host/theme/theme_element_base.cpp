/*
 * Runs the element tree: children, layout, painting, hit testing and lookup by name. A parent
 * holds references to its children, and each child has a pointer back that is cleared when it is
 * removed or the parent goes. Measure has to come before Arrange, which places the element by the
 * size Measure stored. Both remember their arguments, so that UpdateLayout can lay out one element
 * again without its parent. InvalidateMeasure and InvalidateArrange only clear flags and run no
 * layout themselves.
 */
#include "platform/theme/theme_element_base.h"

#include <algorithm>
#include <cstring>

#include "frame/model/class_object.h"
#include "host/theme/controls/reflected_messages.h"
#include "host/theme/device_context.h"
#include "host/theme/event_route.h"
#include "host/theme/layout_attach_data.h"
#include "host/theme/layout_math.h"
#include "host/theme/mouse_capture.h"
#include "host/theme/theme_event_queue.h"
#include "platform/theme/theme_manager.h"
#include "platform/window/wnd.h"

layout::SSizing SizingOf(IThemeElement& element) {
    layout::SSizing sizing;
    sizing.margin = element.GetMargin();
    sizing.width = element.GetWidth();
    sizing.height = element.GetHeight();
    sizing.minWidth = element.GetMinWidth();
    sizing.maxWidth = element.GetMaxWidth();
    sizing.minHeight = element.GetMinHeight();
    sizing.maxHeight = element.GetMaxHeight();
    sizing.horizontal = element.GetHorizontalAlignment();
    sizing.vertical = element.GetVerticalAlignment();
    return sizing;
}

CThemeElementBase::CThemeElementBase() {
    CThemeEventQueue::Instance().ElementBorn(this);
}

// The dispatcher keeps plain pointers to the captured and hovered elements, so they must be
// dropped before this object goes. Children may live on through other references and must not keep
// pointing here.
CThemeElementBase::~CThemeElementBase() {
    CThemeEventQueue::Instance().ElementGone(this);
    ForgetMouseCapture(this);
    for (const TRefPtr<IThemeElement>& child : m_children) {
        child->SetParentElement(nullptr);
    }
}

int CThemeElementBase::ReadDVRData(IDVRStream*) {
    return 0;
}
int CThemeElementBase::WriteDVRData(IDVRStream*) {
    return 0;
}

IThemeElement* CThemeElementBase::GetChildElement(int index) {
    return index >= 0 && static_cast<std::size_t>(index) < m_children.size() ? m_children[index].Get()
                                                                             : nullptr;
}

int CThemeElementBase::GetChildElementCount() {
    return static_cast<int>(m_children.size());
}

int CThemeElementBase::AddChildElement(IThemeElement* child, IThemeElement* before) {
    if (child == nullptr || child == this) {
        return 0;
    }
    // When before is null or not a child, the search ends at end() and the new child is appended.
    // With children A and B and before set to B, it goes between them.
    auto position =
        std::find_if(m_children.begin(), m_children.end(),
                     [before](const TRefPtr<IThemeElement>& held) { return held.Get() == before; });
    m_children.insert(position, TRefPtr<IThemeElement>::Share(child));
    child->SetParentElement(this);
    InvalidateMeasure();
    return 1;
}

void CThemeElementBase::DelChildElement(IThemeElement* child) {
    const auto position =
        std::find_if(m_children.begin(), m_children.end(),
                     [child](const TRefPtr<IThemeElement>& held) { return held.Get() == child; });
    // An element that is not a child here changes nothing, and the layout stays valid.
    if (position == m_children.end()) {
        return;
    }
    // Kept alive until it no longer points here.
    const TRefPtr<IThemeElement> removed = *position;
    m_children.erase(position);
    removed->SetParentElement(nullptr);
    InvalidateMeasure();
}

// Turns a point of the render window into one relative to this element: at an element placed at
// (30, 20), the point (35, 26) becomes (5, 6). PointToRender is the reverse.
CPoint CThemeElementBase::RenderToPoint(CPoint point) {
    const CRect rect = GetElementRect();
    return CPoint(point.x - rect.left, point.y - rect.top);
}

CPoint CThemeElementBase::PointToRender(CPoint point) {
    const CRect rect = GetElementRect();
    return CPoint(point.x + rect.left, point.y + rect.top);
}

int CThemeElementBase::SetStyle(IThemeStyle* style) {
    return StoreStyleProperty(style);
}

IDVRObject* CThemeElementBase::GetResources() {
    return m_resources.Get();
}

int CThemeElementBase::SetResources(IDVRObject* resources) {
    m_resources = TRefPtr<IDVRObject>::Share(resources);
    return 1;
}

int CThemeElementBase::InitElement() {
    SetPropertyNotify(true);
    return 1;
}

int CThemeElementBase::LoadConfig(IDVRStream*) {
    return 1;
}
int CThemeElementBase::SaveConfig(IDVRStream*) {
    return 0;
}

int CThemeElementBase::CreateElement(IThemeElement* parent) {
    // A parent that is already set is kept.
    if (parent != nullptr && GetParentElement() == nullptr) {
        SetParentElement(parent);
    }
    // By index: a child's creation may add further children. A child's result is its own business.
    for (std::size_t i = 0; i < m_children.size(); ++i) {
        // Held by its own reference, because the call may change the vector and with it the entry.
        const TRefPtr<IThemeElement> child = m_children[i];
        child->CreateElement(this);
    }
    return 1;
}

int CThemeElementBase::DestroyElement() {
    std::vector<TRefPtr<IThemeElement>> children;
    // The list is emptied first, so code that runs during the teardown finds no children here and
    // cannot disturb the loop.
    children.swap(m_children);
    for (const TRefPtr<IThemeElement>& child : children) {
        child->DestroyElement();
        child->SetParentElement(nullptr);
    }
    return 1;
}

int CThemeElementBase::CreateVisulTree() {
    return 1;
}

// Gives null when the class is not found or yields no element. The returned pointer carries no
// reference of its own; the child list keeps the element alive.
IThemeElement* CThemeElementBase::CreateChildElement(const char* className) {
    IDVRClassObject* classObject = FindClassObject(className);
    if (classObject == nullptr) {
        return nullptr;
    }
    const TRefPtr<IThemeElement> child = CastCreated<IThemeElement>(classObject->CreateInstance());
    if (!child) {
        return nullptr;
    }
    child->InitElement();
    AddChildElement(child.Get(), nullptr);
    return child.Get();
}

int CThemeElementBase::UpdateElement(IDVRStream*, IThemeElement*) {
    return 1;
}

IDVRObject* CThemeElementBase::GetLogicElement(int index) {
    return dynamic_cast<IDVRObject*>(GetChildElement(index));
}

int CThemeElementBase::GetLogicElementCount() {
    return GetChildElementCount();
}

IThemeElement* CThemeElementBase::FindElement(const char* name) {
    // An empty name would otherwise match an element whose own name is empty.
    if (name == nullptr || *name == '\0') {
        return nullptr;
    }
    if (GetName() == name) {
        return this;
    }
    // Depth first and in child order, so of several elements with the same name the first in the
    // tree is found.
    for (const TRefPtr<IThemeElement>& child : m_children) {
        if (IThemeElement* found = child->FindElement(name)) {
            return found;
        }
    }
    return nullptr;
}

IThemeResource* CThemeElementBase::FindResource(const char* key, int searchParents) {
    // With searchParents set, the request climbs to the topmost element, which has no parent and
    // so asks the theme manager. Otherwise the manager is asked at once.
    if (searchParents != 0 && GetParentElement() != nullptr) {
        return GetParentElement()->FindResource(key, searchParents);
    }
    return CThemeManager::GetThemeManger()->FindResource(key, 1);
}

void CThemeElementBase::UpdateLayout() {
    // An element that still wants the size it had keeps its place in its parent, and nothing outside
    // it moves: only its own area is laid out and repainted. One whose wanted size changed takes its
    // parent along, up to the window's root, which is laid out whole.
    IThemeElement* changed = this;
    while (changed->GetParentElement() != nullptr) {
        auto* element = dynamic_cast<CThemeElementBase*>(changed);
        // An element that was never arranged has no slot to return to, so the whole tree is laid
        // out instead.
        if (element == nullptr || !element->m_lastLayout.arranged) {
            break;
        }
        // Read before Measure, which overwrites it.
        const CSize wanted = element->GetDesiredSize();
        element->Measure(element->m_lastLayout.available);
        // A text that wanted 80 by 20 and still does is placed in its old slot and the work ends
        // here. If it now wants 80 by 24, its parent is measured next.
        if (element->GetDesiredSize() == wanted) {
            element->Arrange(element->m_lastLayout.slot);
            SyncControlWindows(element);
            element->InvalidateVisual();
            return;
        }
        changed = changed->GetParentElement();
    }
    IThemeElement* root = changed;
    while (root->GetParentElement() != nullptr) {
        root = root->GetParentElement();
    }
    const CRect area = root->GetElementRect();
    const CRect margin = root->GetMargin();
    // Sizes and slots include the margin, while the element's rectangle does not, so the margin is
    // added back. A root at (0, 0, 200, 100) with margins of 5 is measured with 210 by 110 and
    // arranged in (-5, -5, 205, 105).
    root->Measure(
        CSize(area.Width() + margin.left + margin.right, area.Height() + margin.top + margin.bottom));
    root->Arrange(CRect(area.left - margin.left, area.top - margin.top, area.right + margin.right,
                        area.bottom + margin.bottom));
    SyncControlWindows(root);
    root->InvalidateVisual();
}

CSize CThemeElementBase::Measure(CSize available) {
    // Recorded even for a collapsed element, so the last offer is at hand when it is measured
    // again.
    m_lastLayout.available = available;
    // A collapsed element takes no space, not even its margin, and its children are not measured.
    if (GetVisibility() == VisibilityType::Collapsed) {
        SetDesiredSize(CSize(0, 0));
        return CSize(0, 0);
    }
    const layout::SSizing sizing = SizingOf(*this);
    const CSize wants = MeasureOverride(layout::AvailableForContent(sizing, available));
    const CSize desired = layout::DesiredSize(sizing, wants);
    SetDesiredSize(desired);
    SetIsMeasureValid(true);
    return desired;
}

void CThemeElementBase::Arrange(CRect rect) {
    m_lastLayout.slot = rect;
    m_lastLayout.arranged = true;
    if (GetVisibility() == VisibilityType::Collapsed) {
        // An empty rectangle at the slot's corner, which no point can hit.
        SetElementRect(CRect(rect.left, rect.top, rect.left, rect.top));
        return;
    }
    const layout::SSizing sizing = SizingOf(*this);
    const CSize desired = GetDesiredSize();
    // The desired size includes the margin, but PlaceInSlot is given the size without it: 110 by
    // 30 with margins of 5 becomes 100 by 20.
    const CSize wants(desired.cx - sizing.margin.left - sizing.margin.right,
                      desired.cy - sizing.margin.top - sizing.margin.bottom);
    const CRect placed = layout::PlaceInSlot(sizing, rect, wants);
    SetElementRect(placed);
    ArrangeOverride(placed);
    SetIsArrangeValid(true);
}

// Children lie over one another here, so width and height are each the largest found, possibly
// from different children: 40 by 10 and 20 by 30 give 40 by 30. Without children the result is
// zero.
CSize CThemeElementBase::MeasureOverride(CSize available) {
    CSize wants(0, 0);
    for (const TRefPtr<IThemeElement>& child : m_children) {
        const CSize childWants = child->Measure(available);
        wants.cx = std::max(wants.cx, childWants.cx);
        wants.cy = std::max(wants.cy, childWants.cy);
    }
    return wants;
}

void CThemeElementBase::ArrangeOverride(CRect inner) {
    // Each child is offered the same full area and finds its own place in it.
    for (const TRefPtr<IThemeElement>& child : m_children) {
        child->Arrange(inner);
    }
}

void CThemeElementBase::Render(CDC* dc) {
    // Anything but Visible hides the element with its whole subtree. Only Collapsed also gives up
    // its space in Measure.
    if (dc == nullptr || GetVisibility() != VisibilityType::Visible) {
        return;
    }
    // A control with a window of its own paints itself.
    if (GetHostsWindow()) {
        return;
    }
    // The element paints before its children, and a later child covers an earlier one; ElementAt
    // relies on this order.
    RenderSelf(dc);
    for (const TRefPtr<IThemeElement>& child : m_children) {
        child->Render(dc);
    }
}

void CThemeElementBase::RenderSelf(CDC*) {}

void CThemeElementBase::InvalidateArrange() {
    SetIsArrangeValid(false);
}

void CThemeElementBase::InvalidateMeasure() {
    SetIsMeasureValid(false);
    // A placement rests on the measured size, so it becomes invalid along with it.
    SetIsArrangeValid(false);
}

void CThemeElementBase::InvalidateVisual() {
    CWnd* window = GetRenderWnd();
    HWND handle = window != nullptr ? window->GetSafeHwnd() : nullptr;
    if (handle != nullptr) {
        const CRect rect = GetElementRect();
        // The element's rectangle is already in the coordinates of the render window. FALSE leaves
        // the background unerased.
        InvalidateRect(handle, &rect, FALSE);
    }
}

int CThemeElementBase::HitTestElement(int x, int y) {
    const CRect rect = GetElementRect();
    // The right and bottom edges are outside, so neighbours never share a point: with spans 0 to
    // 10 and 10 to 20, x = 10 hits only the second.
    return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom ? 1 : 0;
}

int CThemeElementBase::SetVisibility(VisibilityType value) {
    const int result = StoreVisibility(value);
    // This stored flag reflects the element's own setting alone, whereas GetIsVisible also asks
    // every ancestor.
    StoreIsVisible(value == VisibilityType::Visible);
    InvalidateMeasure();
    return result;
}

bool CThemeElementBase::GetIsVisible() {
    if (GetVisibility() != VisibilityType::Visible) {
        return false;
    }
    IThemeElement* parent = GetParentElement();
    return parent == nullptr || parent->GetIsVisible();
}

int CThemeElementBase::SetIsFocused(bool value) {
    return StoreIsFocused(value);
}

void CThemeElementBase::SetElementWnd(CWnd* wnd) {
    StoreElementWnd(wnd);
}

CWnd* CThemeElementBase::GetRenderWnd() {
    // An element's own window wins; otherwise the nearest ancestor with a window decides, and the
    // result is null when there is none.
    if (CWnd* own = GetElementWnd()) {
        return own;
    }
    IThemeElement* parent = GetParentElement();
    return parent != nullptr ? parent->GetRenderWnd() : nullptr;
}

void CThemeElementBase::SetParentElement(IThemeElement* parent) {
    StoreParentElement(parent);
}

void CThemeElementBase::SetParentAttachData(IThemeData* data) {
    StoreParentAttachData(data);
}

CWnd* CThemeElementBase::GetParentWnd() {
    return GetRenderWnd();
}

// Created on first use and owned by this element; the attach-data property receives only the plain
// pointer.
CLayoutAttachData& CThemeElementBase::LayoutAttachData() {
    if (!m_layoutAttach) {
        m_layoutAttach = std::make_unique<CLayoutAttachData>();
        SetParentAttachData(m_layoutAttach.get());
    }
    return *m_layoutAttach;
}

// False means the message was not taken, and the dispatcher then offers it to the parent.
bool CThemeElementBase::OnMouseInput(UINT, CPoint) {
    return false;
}

bool CThemeElementBase::OnMouseWheel(int, CPoint) {
    return false;
}

IThemeElement* CThemeElementBase::ElementAt(CPoint point) {
    // Tested before the children, so a child cannot be hit where it reaches outside its parent,
    // nor when the parent is closed to hit tests.
    if (GetVisibility() != VisibilityType::Visible || !GetIsHitTestVisible() ||
        HitTestElement(point.x, point.y) == 0) {
        return nullptr;
    }
    // Later children are painted on top, so they are asked first.
    for (auto child = m_children.rbegin(); child != m_children.rend(); ++child) {
        // A child with a window of its own (a pop-up) takes the mouse through that window.
        if ((*child)->GetElementWnd() != nullptr) {
            continue;
        }
        if (auto* base = dynamic_cast<CThemeElementBase*>(child->Get())) {
            if (IThemeElement* found = base->ElementAt(point)) {
                return found;
            }
        }
    }
    // No child claimed the point, so it belongs to this element itself.
    return this;
}

void CThemeElementBase::RaiseEvent(IThemeEvent* event) {
    RaiseThemeEvent(this, event);
}
