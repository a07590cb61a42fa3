/*
 * Shows the shared data's groups, vehicles, recorders and recording folders in a tree control and
 * passes picks and menu commands on to observers. LoadDevices fills the control and m_nodes
 * together; an item's data is its index in m_nodes, which is how a handle from the control leads
 * back to a key and type. Picks arrive as WM_NOTIFY from the child control, set the search source
 * and then reach the observers. m_quiet holds that path closed while a reload or SetSelection
 * changes the selection. Create must come before LoadDevices, since the items live in the child
 * control.
 */
#include "host/client/kz_data_tree_view.h"

#include <algorithm>
#include <array>
#include <utility>

#include "host/client/client_look.h"
#include "host/data/search_source.h"
#include "platform/data/kz_data_info.h"

namespace {
constexpr UINT kTreeId = 1;
// Starting above zero keeps the items apart from the 0 that TrackPopupMenu returns for a dismissed
// menu: the third item has id 102, and 102 - 100 gives index 2 back.
constexpr UINT kFirstMenuCommand = 100;
// The nodes that are something to play; picking a group or a recording folder only opens it.
constexpr std::array kSourceTypes{KzData_Device, KzData_Car, KzData_FileDvrItem, KzData_FileDvrItemEx};
// The nodes whose context menu offers the page's commands.
constexpr std::array kMenuTypes{KzData_Device, KzData_FileDvrGroup};

template <size_t N>
bool IsOneOf(const std::array<EKzDataType, N>& types, int type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}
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
    if (!m_tree.Create(WS_CHILD | WS_VISIBLE | TVS_SHOWSELALWAYS | TVS_FULLROWSELECT, inner, this, kTreeId)) {
        return FALSE;
    }
    client_look::StyleTree(m_tree.GetSafeHwnd());
    Layout();
    return TRUE;
}

void CKzDataTreeView::LoadDevices(CKzDataInfo& data) {
    m_data = &data;
    // Deleting and inserting items can move the selection, and the control reports that at once.
    // The old value is put back at the end rather than false, so a caller that is already quiet
    // stays quiet.
    const bool wasQuiet = std::exchange(m_quiet, true);
    m_tree.DeleteAllItems();
    m_nodes.clear();
    // Groups come first because AddRecorders looks its parents up among the nodes made so far.
    AddGroups(data, CString(), TVI_ROOT, 0);
    AddRecorders(data);
    AddRecordingFolders(data);
    // Everything but the recording folders' items is shown: the fleet is what the operator picks from.
    for (const SNode& node : m_nodes) {
        if (node.type == KzData_Group || node.type == KzData_Car) {
            m_tree.Expand(node.item, TVE_EXPAND);
        }
    }
    m_quiet = wasQuiet;
}

// The node's index goes into the item's data, so m_nodes may only grow at the end until
// LoadDevices clears it. If the control refuses the item, nothing is recorded and null comes back.
// A top node keeps a null parent instead of TVI_ROOT, which NodeOf turns into no node.
HTREEITEM CKzDataTreeView::AddNode(const CString& key, const CString& name, int type, HTREEITEM parent) {
    const HTREEITEM item = m_tree.InsertItem(name.IsEmpty() ? key.GetString() : name.GetString(), parent);
    if (item == nullptr) {
        return nullptr;
    }
    m_tree.SetItemData(item, m_nodes.size());
    m_nodes.push_back({key, name, type, item, parent == TVI_ROOT ? nullptr : parent});
    return item;
}

// Groups whose parent is not in the table count as top groups; the depth stops a parent loop.
void CKzDataTreeView::AddGroups(CKzDataInfo& data, const CString& parentKey, HTREEITEM parent, int depth) {
    // Scans the whole table for the children of one group and recurses into them; an empty
    // parentKey asks for the top groups. With A at the top and B naming A as its parent, the first
    // pass adds A, and the call for A's key finds B.
    constexpr int kDeepestGroup = 16;
    CBaseDataInfo<SDataGroupInfo>& groups = data.GetGroups();
    for (int i = 0; i < groups.GetCount() && depth < kDeepestGroup; ++i) {
        const SDataGroupInfo* group = groups.GetAt(i);
        const bool top = group->m_parentKey.IsEmpty() || groups.GetData(group->m_parentKey) == nullptr;
        const bool wanted = parentKey.IsEmpty() ? top : group->m_parentKey == parentKey;
        // A group already placed is skipped, so a repeated key gives one node. AddNode runs as an
        // argument, so the group is on record before its children are looked for.
        if (wanted && FindNode(group->m_key, KzData_Group) == nullptr) {
            AddGroups(data, group->m_key, AddNode(group->m_key, group->m_name, KzData_Group, parent),
                      depth + 1);
        }
    }
}

// A recorder goes under its vehicle, when it has one, in its group; one of an unknown group at the top.
void CKzDataTreeView::AddRecorders(CKzDataInfo& data) {
    CBaseDataInfo<SDataCarInfo>& cars = data.GetCars();
    CDataDeviceInfo& devices = data.GetDevices();
    for (int i = 0; i < devices.GetCount(); ++i) {
        const SDataDeviceInfo* device = devices.GetAt(i);
        const SNode* group = FindNode(device->m_groupKey, KzData_Group);
        // The handle is copied out now, because AddNode may grow m_nodes and move the node that
        // group points to.
        HTREEITEM parent = group != nullptr ? group->item : TVI_ROOT;
        for (int c = 0; c < cars.GetCount(); ++c) {
            const SDataCarInfo* car = cars.GetAt(c);
            if (car->m_deviceKey == device->m_key) {
                parent = AddNode(car->m_key, car->m_name, KzData_Car, parent);
                break;
            }
        }
        AddNode(device->m_key, device->m_name, KzData_Device, parent);
    }
    // A vehicle without a recorder is still the operator's: it stands at the top.
    for (int c = 0; c < cars.GetCount(); ++c) {
        const SDataCarInfo* car = cars.GetAt(c);
        // This also catches a vehicle whose recorder is not in the device table, and the second of
        // two that name the same recorder, since the loop above stops at the first.
        if (FindNode(car->m_key, KzData_Car) == nullptr) {
            AddNode(car->m_key, car->m_name, KzData_Car, TVI_ROOT);
        }
    }
}

void CKzDataTreeView::AddRecordingFolders(CKzDataInfo& data) {
    CDataFileDvrGroup& folders = data.GetFileDvrGroups();
    for (int i = 0; i < folders.GetCount(); ++i) {
        const SDataFileDvrGroup* folder = folders.GetAt(i);
        const HTREEITEM folderItem = AddNode(folder->m_key, folder->m_name, KzData_FileDvrGroup, TVI_ROOT);
        for (const auto& [table, type] : {std::pair{&data.GetFileDvrItems(), KzData_FileDvrItem},
                                          std::pair{&data.GetFileDvrItemsEx(), KzData_FileDvrItemEx}}) {
            for (int j = 0; j < table->GetCount(); ++j) {
                const SDataFileDvrGroupItem* item = table->GetAt(j);
                if (item->m_groupKey == folder->m_key) {
                    AddNode(item->m_key, item->m_name, type, folderItem);
                }
            }
        }
    }
}

// Key and type are compared together, so a recorder and a vehicle may share a key. The pointer
// leads into m_nodes and is good until the next AddNode or reload.
const CKzDataTreeView::SNode* CKzDataTreeView::FindNode(const CString& key, int type) const {
    const auto found = std::find_if(m_nodes.begin(), m_nodes.end(),
                                    [&](const SNode& node) { return node.type == type && node.key == key; });
    return found != m_nodes.end() ? &*found : nullptr;
}

const CKzDataTreeView::SNode* CKzDataTreeView::NodeOf(HTREEITEM item) const {
    if (item == nullptr) {
        return nullptr;
    }
    const DWORD_PTR index = m_tree.GetItemData(item);
    return index < m_nodes.size() ? &m_nodes[index] : nullptr;
}

const CKzDataTreeView::SNode* CKzDataTreeView::SelectedNode() const {
    return m_tree.GetSafeHwnd() != nullptr ? NodeOf(m_tree.GetSelectedItem()) : nullptr;
}

CString CKzDataTreeView::GetSelectedKey() const {
    const SNode* node = SelectedNode();
    return node != nullptr ? node->key : CString();
}

CString CKzDataTreeView::GetNodeText(const CString& key, int type) const {
    const SNode* node = FindNode(key, type);
    return node != nullptr ? m_tree.GetItemText(node->item) : CString();
}

bool CKzDataTreeView::GetParentOf(const CString& key, int type, int& parentType, CString& parentKey) const {
    const SNode* node = FindNode(key, type);
    if (node == nullptr) {
        return false;
    }
    const SNode* parent = NodeOf(node->parent);
    parentType = parent != nullptr ? parent->type : KzData_None;
    parentKey = parent != nullptr ? parent->key : CString();
    return true;
}

bool CKzDataTreeView::SelectByKey(const CString& key) {
    // Types are tried in the order of kSourceTypes, so a recorder wins over a vehicle with the
    // same key. A group's key finds nothing here.
    for (const int type : kSourceTypes) {
        const SNode* node = FindNode(key, type);
        if (node == nullptr) {
            continue;
        }
        // Selecting the selected item again raises no notification from the control, so that case
        // calls the handler itself; otherwise SelectItem leads to it through WM_NOTIFY.
        if (m_tree.GetSelectedItem() == node->item) {
            // The operator picked the node that is selected already: the page hears it again.
            OnSelectionChanged();
        } else {
            m_tree.SelectItem(node->item);
        }
        m_tree.EnsureVisible(node->item);
        return true;
    }
    return false;
}

void CKzDataTreeView::OnSelectionChanged() {
    const SNode* node = SelectedNode();
    // Changes made quietly and picks of a group or folder stop here, leaving the search source as
    // it was.
    if (m_quiet || node == nullptr || !IsOneOf(kSourceTypes, node->type)) {
        return;
    }
    // Copied: an observer may reload the tree while it is told.
    const SNode picked = *node;
    // The data library's searches follow the chosen node, as the client's tree makes them do.
    SetSearchSource(picked.type, picked.key);
    // Looping over a copy lets an observer call AddObserver from its callback without upsetting
    // the loop; the new one hears from the next pick on.
    const std::vector<IKzDataTree_Observer*> observers = m_observers;
    for (IKzDataTree_Observer* observer : observers) {
        observer->OnSelectItem(picked.key, picked.type);
    }
}

void CKzDataTreeView::RunMenuItem(int index) {
    RunMenuItemOn(SelectedNode(), index);
}

// Serves both the context menu and RunMenuItem. Node and command are copied first because an
// observer may reload the tree or replace the menu while it is told.
void CKzDataTreeView::RunMenuItemOn(const SNode* node, int index) {
    if (node == nullptr || index < 0 || index >= static_cast<int>(m_menuItems.size())) {
        return;
    }
    const SNode picked = *node;
    const CString command = m_menuItems[static_cast<size_t>(index)].command;
    SetSearchSource(picked.type, picked.key);
    const std::vector<IKzDataTree_Observer*> observers = m_observers;
    for (IKzDataTree_Observer* observer : observers) {
        observer->OnMenuCommand(index, 0, picked.type, picked.key, command);
    }
}

// The menu is about the node under the cursor, which a right click does not select.
const CKzDataTreeView::SNode* CKzDataTreeView::NodeUnderCursor() const {
    TVHITTESTINFO hit{};
    GetCursorPos(&hit.pt);
    m_tree.ScreenToClient(&hit.pt);
    const HTREEITEM item =
        reinterpret_cast<HTREEITEM>(m_tree.SendMessage(TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
    return item != nullptr ? NodeOf(item) : SelectedNode();
}

void CKzDataTreeView::ShowContextMenu() {
    const SNode* target = NodeUnderCursor();
    if (target == nullptr || !IsOneOf(kMenuTypes, target->type) || m_menuItems.empty()) {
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

// Observers are not owned, so each must stay alive as long as the tree can notify. Null is
// ignored, and one added twice is still told once.
void CKzDataTreeView::AddObserver(IKzDataTree_Observer* observer) {
    if (observer != nullptr &&
        std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end()) {
        m_observers.push_back(observer);
    }
}

// nodeName is compared with node keys, not with shown names. An unknown node leaves the selection
// alone, while the stream code is kept in either case for RefreshFirst to hand back.
void CKzDataTreeView::SetSelection(int nodeType, CString nodeName, int streamCode) {
    m_streamCode = streamCode;
    const bool wasQuiet = std::exchange(m_quiet, true);
    if (const SNode* node = FindNode(nodeName, nodeType)) {
        m_tree.SelectItem(node->item);
    }
    m_quiet = wasQuiet;
}

void CKzDataTreeView::UpdateLayout() {
    Layout();
}

void CKzDataTreeView::SetDisplayOptions(const unsigned char* options) {
    if (options != nullptr) {
        // The caller must supply kDataTreeOptionSize bytes; a null keeps the earlier options.
        std::copy_n(options, kDataTreeOptionSize, m_displayOptions.begin());
    }
}

void CKzDataTreeView::RefreshFirst() {
    if (m_data != nullptr) {
        const SNode* selected = SelectedNode();
        // Copied, since LoadDevices clears m_nodes and makes new handles; the key and type then
        // find the node again in the rebuilt tree. With no selection the empty node matches
        // nothing.
        const SNode kept = selected != nullptr ? *selected : SNode{};
        LoadDevices(*m_data);
        SetSelection(kept.type, kept.key, m_streamCode);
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
    // WM_SIZE already arrives while Create makes the outer window, before the tree exists; Create
    // calls Layout again once both do.
    if (GetSafeHwnd() == nullptr || m_tree.GetSafeHwnd() == nullptr) {
        return;
    }
    RECT client;
    GetClientRect(&client);
    const int infoHeight = m_infoText.IsEmpty() ? 0 : client_look::kLineHeight;
    // If a line were 20 pixels, a client 300 high would leave the tree 280 with a text and 300
    // without. The max stops a tiny window from giving a negative height.
    m_tree.MoveWindow(0, 0, client.right, std::max(0, static_cast<int>(client.bottom) - infoHeight));
}

LRESULT CKzDataTreeView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SIZE:
            Layout();
            return 0;
        case WM_ERASEBKGND:
            // Claims the background as erased: WM_PAINT fills the client itself, and
            // WS_CLIPCHILDREN keeps that off the tree.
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
