#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "host/theme/controls/windowed_control.h"
#include "platform/theme/mfc_tree_ctrl.h"
#include "platform/window/tree_ctrl.h"

// A tree over the system's tree view ("MFCTreeCtrl"); items may each have a text colour.
//
// The tree view checks every handle it is given against all of its items, so a tree of a hundred
// thousand items would take it many seconds to make and to delete. The control keeps every item in a
// light list of its own instead, and gives the tree view an item only once it can be seen: a root at
// once, an item's first child at once (so that the item shows it can be opened), its other children
// when it first opens or when one of them is selected. The handles the control hands out are its own;
// the tree view's handles, which the CTreeCtrl calls take, are not the control's items.
class CThemeTreeCtrl final : public TWindowedControl<CThemeTreeCtrl, CTreeCtrl, IMFCTreeCtrl> {
  public:
    // parent 0 makes a root item; the item goes after the parent's last child, wherever after points.
    HTREEITEM InsertItem(const char* text, int image, int selectedImage, HTREEITEM parent,
                         HTREEITEM after) override;
    int DeleteAllItems() override;
    HTREEITEM GetSelectedItem() override;
    int SelectItem(HTREEITEM item) override;
    void SetSortInterface(IThemeSortInterface* sorter) override { m_sorter = sorter; }
    int SortChildren(HTREEITEM item) override;
    void SetItemColor(HTREEITEM item, COLORREF colour) override;
    void Setup(int styles, int extendedStyles) override;
    bool OnReflectedNotify(NMHDR* header, LRESULT& result) override;

  protected:
    bool CreateControl(CWnd& parent) override;
    void OnEnabledChanged(bool enabled) override;

  private:
    using NodeIndex = std::uint32_t;
    static constexpr NodeIndex kNoNode = UINT32_MAX;
    // No colour of its own: the tree's text colour. A colour's top byte is always 0.
    static constexpr COLORREF kNoColour = CLR_DEFAULT;

    // An item: its place among its siblings, its text (an offset into m_texts) and its colour.
    struct SNode {
        NodeIndex parent = kNoNode;
        NodeIndex firstChild = kNoNode;
        NodeIndex lastChild = kNoNode;
        NodeIndex nextSibling = kNoNode;
        std::uint32_t text = 0;
        COLORREF colour = kNoColour;
    };

    HTREEITEM HandleOf(NodeIndex node) const;
    NodeIndex NodeOf(HTREEITEM item) const;
    NodeIndex NodeOfView(HTREEITEM view) const;
    NodeIndex& FirstChildOf(NodeIndex parent);
    HTREEITEM ViewOf(NodeIndex node) const;
    bool IsOpen(NodeIndex node) const;
    void Show(NodeIndex node);
    void ShowChildren(NodeIndex parent);
    void Unshow(NodeIndex node);
    // A node's place among its siblings, by node.
    using NodePlaces = std::unordered_map<NodeIndex, std::size_t>;
    static int CALLBACK ComparePlaces(LPARAM first, LPARAM second, LPARAM placesOfNodes);
    void SortInView(NodeIndex parent, const std::vector<NodeIndex>& order);
    std::vector<NodeIndex> ChildrenOf(NodeIndex parent);
    void Relink(NodeIndex parent, const std::vector<NodeIndex>& order);
    void RaiseMouseEvent(int code);
    void SelectItemAtMouse();
    bool OnCustomDraw(NMTVCUSTOMDRAW& draw, LRESULT& result) const;

    IThemeSortInterface* m_sorter = nullptr;
    std::vector<SNode> m_nodes;
    // Every item's text, each ended by a zero.
    std::vector<char> m_texts;
    NodeIndex m_firstRoot = kNoNode;
    NodeIndex m_lastRoot = kNoNode;
    // The tree view's items of the items it shows; each view item's data is its node's index.
    std::unordered_map<NodeIndex, HTREEITEM> m_views;
    // Handles of earlier trees stay unknown once the items are deleted: handles count on from here.
    std::uintptr_t m_firstHandle = 1;
};
