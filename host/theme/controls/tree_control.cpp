#include "host/theme/controls/tree_control.h"

#include <commctrl.h>

#include <algorithm>
#include <cstring>

#include "host/theme/dark_theme.h"
#include "platform/theme/theme_events.h"

namespace {
constexpr DWORD kTreeStyle = WS_CHILD | WS_TABSTOP | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT |
                             TVS_SHOWSELALWAYS | TVS_FULLROWSELECT;
constexpr UINT kTreeId = 0xE200;
}  // namespace

bool CThemeTreeCtrl::CreateControl(CWnd& parent) {
    if (!CTreeCtrl::Create(kTreeStyle, CRect(0, 0, 0, 0), &parent, kTreeId)) {
        return false;
    }
    SendMessage(TVM_SETLINECOLOR, 0, static_cast<LPARAM>(dark_theme::kBorder));
    return true;
}

void CThemeTreeCtrl::OnEnabledChanged(bool enabled) {
    SendMessage(TVM_SETBKCOLOR, 0, static_cast<LPARAM>(enabled ? dark_theme::kSurface : dark_theme::kWindow));
    SendMessage(TVM_SETTEXTCOLOR, 0,
                static_cast<LPARAM>(enabled ? dark_theme::kText : dark_theme::kTextDisabled));
    Invalidate(FALSE);
}

void CThemeTreeCtrl::Setup(int styles, int extendedStyles) {
    if (GetSafeHwnd() == nullptr) {
        return;
    }
    ModifyStyle(0, static_cast<DWORD>(styles));
    if (extendedStyles != 0) {
        SendMessage(TVM_SETEXTENDEDSTYLE, static_cast<WPARAM>(extendedStyles), extendedStyles);
    }
}

HTREEITEM CThemeTreeCtrl::HandleOf(NodeIndex node) const {
    return reinterpret_cast<HTREEITEM>(m_firstHandle + node);
}

CThemeTreeCtrl::NodeIndex CThemeTreeCtrl::NodeOf(HTREEITEM item) const {
    const auto handle = reinterpret_cast<std::uintptr_t>(item);
    if (handle < m_firstHandle || handle - m_firstHandle >= m_nodes.size()) {
        return kNoNode;
    }
    return static_cast<NodeIndex>(handle - m_firstHandle);
}

CThemeTreeCtrl::NodeIndex CThemeTreeCtrl::NodeOfView(HTREEITEM view) const {
    if (view == nullptr) {
        return kNoNode;
    }
    const auto node = static_cast<std::size_t>(GetItemData(view));
    return node < m_nodes.size() ? static_cast<NodeIndex>(node) : kNoNode;
}

CThemeTreeCtrl::NodeIndex& CThemeTreeCtrl::FirstChildOf(NodeIndex parent) {
    return parent == kNoNode ? m_firstRoot : m_nodes[parent].firstChild;
}

HTREEITEM CThemeTreeCtrl::ViewOf(NodeIndex node) const {
    const auto view = m_views.find(node);
    return view != m_views.end() ? view->second : nullptr;
}

bool CThemeTreeCtrl::IsOpen(NodeIndex node) const {
    HTREEITEM view = ViewOf(node);
    if (view == nullptr) {
        return false;
    }
    const LRESULT state =
        ::SendMessageA(GetSafeHwnd(), TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(view), TVIS_EXPANDED);
    return (state & TVIS_EXPANDED) != 0;
}

// Gives the tree view the node's item, after its shown siblings, and the item of its first child.
void CThemeTreeCtrl::Show(NodeIndex node) {
    const SNode& shown = m_nodes[node];
    HTREEITEM parent = shown.parent == kNoNode ? TVI_ROOT : ViewOf(shown.parent);
    HTREEITEM view =
        parent != nullptr ? CTreeCtrl::InsertItem(&m_texts[shown.text], parent, TVI_LAST) : nullptr;
    if (view == nullptr) {
        return;
    }
    SetItemData(view, node);
    m_views[node] = view;
    if (shown.firstChild != kNoNode) {
        Show(shown.firstChild);
    }
}

// The shown children of an item are always the first ones: the rest follow them in order.
void CThemeTreeCtrl::ShowChildren(NodeIndex parent) {
    for (NodeIndex child = FirstChildOf(parent); child != kNoNode; child = m_nodes[child].nextSibling) {
        if (ViewOf(child) == nullptr) {
            Show(child);
        }
    }
}

// Forgets the view items of a node whose view item was deleted, and those of its descendants.
void CThemeTreeCtrl::Unshow(NodeIndex node) {
    if (m_views.erase(node) == 0) {
        return;
    }
    for (NodeIndex child = m_nodes[node].firstChild; child != kNoNode; child = m_nodes[child].nextSibling) {
        Unshow(child);
    }
}

HTREEITEM CThemeTreeCtrl::InsertItem(const char* text, int, int, HTREEITEM parent, HTREEITEM) {
    const NodeIndex parentNode = parent == nullptr || parent == TVI_ROOT ? kNoNode : NodeOf(parent);
    if (GetSafeHwnd() == nullptr || (parentNode == kNoNode && parent != nullptr && parent != TVI_ROOT)) {
        return nullptr;
    }
    const auto node = static_cast<NodeIndex>(m_nodes.size());
    SNode& added = m_nodes.emplace_back();
    added.parent = parentNode;
    added.text = static_cast<std::uint32_t>(m_texts.size());
    const char* shownText = text != nullptr ? text : "";
    m_texts.insert(m_texts.end(), shownText, shownText + std::strlen(shownText) + 1);

    NodeIndex& last = parentNode == kNoNode ? m_lastRoot : m_nodes[parentNode].lastChild;
    const NodeIndex previous = last;
    if (previous == kNoNode) {
        FirstChildOf(parentNode) = node;
    } else {
        m_nodes[previous].nextSibling = node;
    }
    last = node;

    const bool parentShown = parentNode == kNoNode || ViewOf(parentNode) != nullptr;
    const bool siblingsShown =
        previous == kNoNode || (ViewOf(previous) != nullptr && (parentNode == kNoNode || IsOpen(parentNode)));
    if (parentShown && siblingsShown) {
        Show(node);
    }
    return HandleOf(node);
}

int CThemeTreeCtrl::DeleteAllItems() {
    m_firstHandle += m_nodes.size();
    m_nodes.clear();
    m_nodes.shrink_to_fit();
    m_texts.clear();
    m_texts.shrink_to_fit();
    m_views.clear();
    m_firstRoot = kNoNode;
    m_lastRoot = kNoNode;
    return GetSafeHwnd() != nullptr && CTreeCtrl::DeleteAllItems() ? 1 : 0;
}

HTREEITEM CThemeTreeCtrl::GetSelectedItem() {
    if (GetSafeHwnd() == nullptr) {
        return nullptr;
    }
    const NodeIndex node = NodeOfView(CTreeCtrl::GetSelectedItem());
    return node != kNoNode ? HandleOf(node) : nullptr;
}

// An item not yet shown is shown with all its siblings, and so are its parents.
int CThemeTreeCtrl::SelectItem(HTREEITEM item) {
    if (GetSafeHwnd() == nullptr) {
        return 0;
    }
    const NodeIndex node = NodeOf(item);
    if (node == kNoNode) {
        return item == nullptr && CTreeCtrl::SelectItem(nullptr) ? 1 : 0;
    }
    std::vector<NodeIndex> hidden;
    for (NodeIndex at = node; at != kNoNode && ViewOf(at) == nullptr; at = m_nodes[at].parent) {
        hidden.push_back(m_nodes[at].parent);
    }
    for (auto parent = hidden.rbegin(); parent != hidden.rend(); ++parent) {
        ShowChildren(*parent);
    }
    HTREEITEM view = ViewOf(node);
    return view != nullptr && CTreeCtrl::SelectItem(view) ? 1 : 0;
}

void CThemeTreeCtrl::SetItemColor(HTREEITEM item, COLORREF colour) {
    const NodeIndex node = NodeOf(item);
    if (GetSafeHwnd() == nullptr || node == kNoNode) {
        return;
    }
    m_nodes[node].colour = colour;
    if (ViewOf(node) != nullptr) {
        Invalidate(FALSE);
    }
}

std::vector<CThemeTreeCtrl::NodeIndex> CThemeTreeCtrl::ChildrenOf(NodeIndex parent) {
    std::vector<NodeIndex> children;
    for (NodeIndex child = FirstChildOf(parent); child != kNoNode; child = m_nodes[child].nextSibling) {
        children.push_back(child);
    }
    return children;
}

void CThemeTreeCtrl::Relink(NodeIndex parent, const std::vector<NodeIndex>& order) {
    FirstChildOf(parent) = order.front();
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        m_nodes[order[i]].nextSibling = order[i + 1];
    }
    m_nodes[order.back()].nextSibling = kNoNode;
    (parent == kNoNode ? m_lastRoot : m_nodes[parent].lastChild) = order.back();
}

int CALLBACK CThemeTreeCtrl::ComparePlaces(LPARAM first, LPARAM second, LPARAM placesOfNodes) {
    const auto& places = *reinterpret_cast<const NodePlaces*>(placesOfNodes);
    const auto placeOf = [&places](LPARAM node) {
        const auto found = places.find(static_cast<NodeIndex>(node));
        return found != places.end() ? found->second : 0;
    };
    const std::size_t a = placeOf(first);
    const std::size_t b = placeOf(second);
    return a < b ? -1 : (a > b ? 1 : 0);
}

// The tree view orders its items as the control's list does: by their places in it.
void CThemeTreeCtrl::SortInView(NodeIndex parent, const std::vector<NodeIndex>& order) {
    NodePlaces places;
    for (std::size_t place = 0; place < order.size(); ++place) {
        places[order[place]] = place;
    }
    TVSORTCB sort{};
    sort.hParent = parent == kNoNode ? TVI_ROOT : ViewOf(parent);
    sort.lpfnCompare = ComparePlaces;
    sort.lParam = reinterpret_cast<LPARAM>(&places);
    SendMessage(TVM_SORTCHILDRENCB, 0, reinterpret_cast<LPARAM>(&sort));
}

// Sorted stably, as the tree view sorts. Children shown only in part are shown afresh from the first.
int CThemeTreeCtrl::SortChildren(HTREEITEM item) {
    const NodeIndex parent = item == nullptr || item == TVI_ROOT ? kNoNode : NodeOf(item);
    if (GetSafeHwnd() == nullptr || m_sorter == nullptr ||
        (parent == kNoNode && item != nullptr && item != TVI_ROOT)) {
        return 0;
    }
    std::vector<NodeIndex> order = ChildrenOf(parent);
    if (order.empty()) {
        return 1;
    }
    std::stable_sort(order.begin(), order.end(), [this](NodeIndex a, NodeIndex b) {
        return m_sorter->Compare(HandleOf(b), HandleOf(a)) != 0;
    });
    const std::size_t shown = static_cast<std::size_t>(std::count_if(
        order.begin(), order.end(), [this](NodeIndex child) { return ViewOf(child) != nullptr; }));
    if (shown == order.size()) {
        SortInView(parent, order);
    } else if (shown > 0) {
        for (NodeIndex child : order) {
            if (HTREEITEM view = ViewOf(child)) {
                CTreeCtrl::DeleteItem(view);
                Unshow(child);
            }
        }
    }
    Relink(parent, order);
    if (shown > 0 && shown < order.size()) {
        Show(order.front());
    }
    return 1;
}

// A right click works on the item under the mouse, which the tree view itself only highlights.
void CThemeTreeCtrl::SelectItemAtMouse() {
    POINT at{};
    GetCursorPos(&at);
    ::ScreenToClient(GetSafeHwnd(), &at);
    TVHITTESTINFO hit{};
    hit.pt = at;
    const auto item = reinterpret_cast<HTREEITEM>(
        ::SendMessageA(GetSafeHwnd(), TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
    if (item != nullptr && (hit.flags & TVHT_ONITEM) != 0) {
        CTreeCtrl::SelectItem(item);
    }
}

void CThemeTreeCtrl::RaiseMouseEvent(int code) {
    CThemeEventMouse event;
    event.SetName(GetName());
    event.SetSender(Sender());
    event.SetParam1(code);
    RaiseEvent(&event);
}

bool CThemeTreeCtrl::OnReflectedNotify(NMHDR* header, LRESULT& result) {
    switch (header->code) {
        case NM_DBLCLK:
            RaiseMouseEvent(CThemeEventMouse::kDoubleClick);
            result = 0;
            return false;  // the tree still expands or collapses the item
        case TVN_ITEMEXPANDINGA:
        case TVN_ITEMEXPANDINGW: {
            const auto* change = reinterpret_cast<NMTREEVIEWA*>(header);
            const NodeIndex node = NodeOfView(change->itemNew.hItem);
            if ((change->action & TVE_EXPAND) != 0 && node != kNoNode) {
                ShowChildren(node);
            }
            result = FALSE;  // the item opens
            return true;
        }
        case NM_RCLICK:
            SelectItemAtMouse();
            RaiseMouseEvent(CThemeEventMouse::kRightClick);
            result = 0;
            return true;
        case NM_CUSTOMDRAW:
            return OnCustomDraw(*reinterpret_cast<NMTVCUSTOMDRAW*>(header), result);
        default:
            return false;
    }
}

bool CThemeTreeCtrl::OnCustomDraw(NMTVCUSTOMDRAW& draw, LRESULT& result) const {
    if (draw.nmcd.dwDrawStage == CDDS_PREPAINT) {
        result = CDRF_NOTIFYITEMDRAW;
        return true;
    }
    if (draw.nmcd.dwDrawStage != CDDS_ITEMPREPAINT) {
        return false;
    }
    const auto node = static_cast<std::size_t>(draw.nmcd.lItemlParam);
    const COLORREF colour = node < m_nodes.size() ? m_nodes[node].colour : kNoColour;
    if (::IsWindowEnabled(GetSafeHwnd()) == FALSE) {
        const bool selected = (draw.nmcd.uItemState & CDIS_SELECTED) != 0;
        draw.nmcd.uItemState &= ~(CDIS_SELECTED | CDIS_FOCUS);
        draw.clrTextBk = selected ? dark_theme::kSurfaceHover : dark_theme::kWindow;
        draw.clrText = dark_theme::kTextDisabled;
    } else if ((draw.nmcd.uItemState & CDIS_SELECTED) != 0) {
        // The accent, focused or not: the tree's own grey without focus is light.
        draw.clrTextBk = dark_theme::kAccentPressed;
        draw.clrText = dark_theme::kText;
    } else if (colour != kNoColour) {
        draw.clrText = colour;
    }
    result = CDRF_DODEFAULT;
    return true;
}
