#include "host/client/kz_data_tree_view.h"

#include <algorithm>
#include <utility>

#include "host/client/client_look.h"
#include "platform/data/kz_data_info.h"

namespace {
constexpr UINT kTreeId = 1;
constexpr UINT kFirstMenuCommand = 100;
}  // namespace

CKzDataTreeView::~CKzDataTreeView() {
    m_tree.DestroyWindow();
    DestroyWindow();
}

BOOL CKzDataTreeView::Create(CWnd* parent, const RECT& rect, UINT id) {
    if (!CWnd::Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, rect, parent, id)) {
        return FALSE;
    }
    const RECT inner{0, 0, rect.right - rect.left, rect.bottom - rect.top};
    if (!m_tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS, inner,
                       this, kTreeId)) {
        return FALSE;
    }
    client_look::StyleTree(m_tree.GetSafeHwnd());
    Layout();
    return TRUE;
}

void CKzDataTreeView::LoadDevices(CKzDataInfo& data) {
    m_data = &data;
    const bool wasQuiet = std::exchange(m_quiet, true);
    m_tree.DeleteAllItems();
    m_nodes.clear();
    CDataDeviceInfo& devices = data.GetDevices();
    for (int i = 0; i < devices.GetCount(); ++i) {
        const SDataDeviceInfo* device = devices.GetAt(i);
        m_nodes.push_back({device->m_key, device->m_name, KzData_Device});
    }
    for (size_t i = 0; i < m_nodes.size(); ++i) {
        const HTREEITEM item = m_tree.InsertItem(m_nodes[i].name.GetString());
        m_tree.SetItemData(item, i);
    }
    m_quiet = wasQuiet;
}

const CKzDataTreeView::SNode* CKzDataTreeView::SelectedNode() const {
    const HTREEITEM item = m_tree.GetSafeHwnd() != nullptr ? m_tree.GetSelectedItem() : nullptr;
    if (item == nullptr) {
        return nullptr;
    }
    const DWORD_PTR index = m_tree.GetItemData(item);
    return index < m_nodes.size() ? &m_nodes[index] : nullptr;
}

CString CKzDataTreeView::GetSelectedKey() const {
    const SNode* node = SelectedNode();
    return node != nullptr ? node->key : CString();
}

bool CKzDataTreeView::SelectByKey(const CString& key) {
    for (HTREEITEM item = m_tree.GetRootItem(); item != nullptr; item = m_tree.GetNextSiblingItem(item)) {
        const DWORD_PTR index = m_tree.GetItemData(item);
        if (index < m_nodes.size() && m_nodes[index].key == key) {
            if (m_tree.GetSelectedItem() == item) {
                // The operator picked the node that is selected already: the page hears it again.
                OnSelectionChanged();
            } else {
                m_tree.SelectItem(item);
            }
            m_tree.EnsureVisible(item);
            return true;
        }
    }
    return false;
}

void CKzDataTreeView::OnSelectionChanged() {
    const SNode* node = SelectedNode();
    if (m_quiet || node == nullptr) {
        return;
    }
    // Copied: an observer may reload the tree while it is told.
    const SNode picked = *node;
    const std::vector<IKzDataTree_Observer*> observers = m_observers;
    for (IKzDataTree_Observer* observer : observers) {
        observer->OnSelectItem(picked.key, picked.type);
    }
}

void CKzDataTreeView::RunMenuItem(int index) {
    RunMenuItemOn(SelectedNode(), index);
}

void CKzDataTreeView::RunMenuItemOn(const SNode* node, int index) {
    if (node == nullptr || index < 0 || index >= static_cast<int>(m_menuItems.size())) {
        return;
    }
    const SNode picked = *node;
    const CString command = m_menuItems[static_cast<size_t>(index)].command;
    const std::vector<IKzDataTree_Observer*> observers = m_observers;
    for (IKzDataTree_Observer* observer : observers) {
        observer->OnMenuCommand(index, 0, picked.type, picked.key, command);
    }
}

// The menu is about the node under the cursor, which a right click does not select.
const CKzDataTreeView::SNode* CKzDataTreeView::NodeUnderCursor() const {
    TVHITTESTINFO hit{};
    GetCursorPos(&hit.pt);
    ScreenToClient(&hit.pt);
    const HTREEITEM item =
        reinterpret_cast<HTREEITEM>(m_tree.SendMessage(TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
    if (item == nullptr) {
        return SelectedNode();
    }
    const DWORD_PTR index = m_tree.GetItemData(item);
    return index < m_nodes.size() ? &m_nodes[index] : nullptr;
}

void CKzDataTreeView::ShowContextMenu() {
    const SNode* target = NodeUnderCursor();
    if (target == nullptr || m_menuItems.empty()) {
        return;
    }
    HMENU menu = CreatePopupMenu();
    for (size_t i = 0; i < m_menuItems.size(); ++i) {
        const SDataTreeMenuItem& item = m_menuItems[i];
        // An item without text is a placeholder of the page's: shown, but it offers nothing.
        const UINT flags = item.text.IsEmpty() ? MF_STRING | MF_GRAYED : MF_STRING;
        AppendMenuA(menu, flags, kFirstMenuCommand + i, item.text.IsEmpty() ? "-" : item.text.GetString());
    }
    POINT cursor{};
    GetCursorPos(&cursor);
    const UINT chosen = static_cast<UINT>(
        TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, cursor.x, cursor.y, 0, GetSafeHwnd(), nullptr));
    DestroyMenu(menu);
    if (chosen >= kFirstMenuCommand) {
        RunMenuItemOn(target, static_cast<int>(chosen - kFirstMenuCommand));
    }
}

void CKzDataTreeView::SetMenuItems(const std::vector<SDataTreeMenuItem>& items) {
    m_menuItems = items;
}

void CKzDataTreeView::AddObserver(IKzDataTree_Observer* observer) {
    if (observer != nullptr &&
        std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end()) {
        m_observers.push_back(observer);
    }
}

void CKzDataTreeView::SetSelection(int nodeType, CString nodeName, int streamCode) {
    m_streamCode = streamCode;
    const bool wasQuiet = std::exchange(m_quiet, true);
    for (HTREEITEM item = m_tree.GetRootItem(); item != nullptr; item = m_tree.GetNextSiblingItem(item)) {
        const DWORD_PTR index = m_tree.GetItemData(item);
        if (index < m_nodes.size() && m_nodes[index].key == nodeName && m_nodes[index].type == nodeType) {
            m_tree.SelectItem(item);
            break;
        }
    }
    m_quiet = wasQuiet;
}

void CKzDataTreeView::UpdateLayout() {
    Layout();
}

void CKzDataTreeView::SetDisplayOptions(const unsigned char* options) {
    if (options != nullptr) {
        std::copy_n(options, kDataTreeOptionSize, m_displayOptions.begin());
    }
}

void CKzDataTreeView::RefreshFirst() {
    if (m_data != nullptr) {
        const CString selected = GetSelectedKey();
        LoadDevices(*m_data);
        SetSelection(KzData_Device, selected, m_streamCode);
    }
}

void CKzDataTreeView::RefreshSecond() {
    RefreshFirst();
}

void CKzDataTreeView::RefreshThird() {
    RefreshFirst();
}

void CKzDataTreeView::SetInfoText(CString text) {
    m_infoText = text;
    Layout();
    Invalidate();
}

void CKzDataTreeView::Layout() {
    if (GetSafeHwnd() == nullptr || m_tree.GetSafeHwnd() == nullptr) {
        return;
    }
    RECT client;
    GetClientRect(&client);
    const int infoHeight = m_infoText.IsEmpty() ? 0 : client_look::kLineHeight;
    m_tree.MoveWindow(0, 0, client.right, std::max(0, static_cast<int>(client.bottom) - infoHeight));
}

LRESULT CKzDataTreeView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SIZE:
            Layout();
            return 0;
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(GetSafeHwnd(), &paint);
            RECT client;
            GetClientRect(&client);
            RECT info{0, client.bottom - client_look::kLineHeight, client.right, client.bottom};
            client_look::FillRect(dc, client, client_look::kSurface);
            client_look::DrawText(dc, m_infoText, info,
                                  DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS,
                                  client_look::kTextDim);
            EndPaint(GetSafeHwnd(), &paint);
            return 0;
        }
        case WM_NOTIFY: {
            const auto* header = reinterpret_cast<const NMHDR*>(lParam);
            if (header->hwndFrom == m_tree.GetSafeHwnd()) {
                if (header->code == TVN_SELCHANGEDA || header->code == TVN_SELCHANGEDW) {
                    OnSelectionChanged();
                    return 0;
                }
                if (header->code == NM_CUSTOMDRAW) {
                    return client_look::TreeItemColours(*reinterpret_cast<NMTVCUSTOMDRAW*>(lParam));
                }
                if (header->code == NM_RCLICK) {
                    ShowContextMenu();
                    return 1;
                }
            }
            break;
        }
        default:
            break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}
