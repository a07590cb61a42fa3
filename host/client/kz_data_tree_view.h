#pragma once
#include <array>
#include <vector>

#include "frame/model/data_observers.h"
#include "platform/client/kz_data_tree.h"
#include "platform/window/tree_ctrl.h"
#include "platform/window/wnd.h"

class CKzDataInfo;

// The client's device tree, a Windows tree view of the shared data's tables: the groups, nested by their
// parents; in each the vehicles with their recorders, and the recorders that belong to no vehicle; then
// the recording folders with the recorders' recordings found in them. It tells its observers when the
// operator picks a vehicle, a recorder or a recording-folder item, or a command of a recorder's or
// folder's context menu; what the page selects itself is shown without telling anyone. UI thread only.
class CKzDataTreeView : public CWnd, public IKzDataTree {
  public:
    CKzDataTreeView() = default;
    ~CKzDataTreeView() override;

    BOOL Create(CWnd* parent, const RECT& rect, UINT id);
    // Rebuilds the nodes from the device table; the selection is dropped without a notification.
    void LoadDevices(CKzDataInfo& data);
    // Selects the node of the key (a vehicle, recorder or recording-folder item) as if the operator had
    // clicked it; false when there is none.
    bool SelectByKey(const CString& key);
    // The text of the node of that key and type, or empty when there is none.
    CString GetNodeText(const CString& key, int type) const;
    // The node type and key of the parent of that node; type 0 at the top.
    bool GetParentOf(const CString& key, int type, int& parentType, CString& parentKey) const;
    // The key of the selected node, or empty.
    CString GetSelectedKey() const;
    // Runs the command of the context menu's item on the selected node, as a click on it would.
    void RunMenuItem(int index);
    CString GetInfoText() const { return m_infoText; }
    const std::vector<SDataTreeMenuItem>& GetMenuItems() const { return m_menuItems; }

    void SetMenuItems(const std::vector<SDataTreeMenuItem>& items) override;
    void AddObserver(IKzDataTree_Observer* observer) override;
    void SetSelection(int nodeType, CString nodeName, int streamCode) override;
    void OnDayCleared() override {}
    void OnSourceCleared() override {}
    void OnSearchStarted() override {}
    void UpdateLayout() override;
    void SetDisplayOptions(const unsigned char* options) override;
    void SetOption(int value) override { m_option = value; }
    void SetActive(int on) override { m_active = on; }
    void RefreshFirst() override;
    void RefreshSecond() override;
    void RefreshThird() override;
    void SetInfoText(CString text) override;

  protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    struct SNode {
        CString key;
        CString name;
        int type = 0;
        HTREEITEM item = nullptr;
        HTREEITEM parent = nullptr;
    };

    HTREEITEM AddNode(const CString& key, const CString& name, int type, HTREEITEM parent);
    void AddGroups(CKzDataInfo& data, const CString& parentKey, HTREEITEM parent, int depth);
    void AddRecorders(CKzDataInfo& data);
    void AddRecordingFolders(CKzDataInfo& data);
    const SNode* FindNode(const CString& key, int type) const;
    const SNode* NodeOf(HTREEITEM item) const;
    const SNode* SelectedNode() const;
    const SNode* NodeUnderCursor() const;
    void RunMenuItemOn(const SNode* node, int index);
    void OnSelectionChanged();
    void ShowContextMenu();
    void Layout();

    CTreeCtrl m_tree;
    CKzDataInfo* m_data = nullptr;
    std::vector<SNode> m_nodes;
    std::vector<IKzDataTree_Observer*> m_observers;
    std::vector<SDataTreeMenuItem> m_menuItems;
    std::array<unsigned char, kDataTreeOptionSize> m_displayOptions{};
    CString m_infoText;
    int m_option = 0;
    int m_active = 0;
    int m_streamCode = 1;
    // Set while the tree changes its selection on the page's behalf.
    bool m_quiet = false;
};
