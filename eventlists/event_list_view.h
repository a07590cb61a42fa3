#pragma once
#include <vector>

#include "platform/theme/list_ctrl_events.h"
#include "platform/window/list_ctrl.h"
#include "platform/window/cstring.h"

class IThemeElement;
class IThemeEvent;

// What every list of the page does with its list-view child "EventList": columns, a row count without
// row texts (each cell is asked for while the list draws), cell answers, and the context menu that the
// markup attaches to the child. Without the child every operation does nothing.
class CEventListView {
  public:
    static constexpr const char* kListName = "EventList";

    // A row action read from a list event.
    struct SRowAction {
        int code = 0;
        int row = -1;
    };

    void Bind(IThemeElement* root);
    CListCtrl* GetList() const;
    bool HasList() const { return GetList() != nullptr; }

    // Appends a left-aligned column; returns its index, or -1 without a list. The width is the one laid
    // out for a small font: a larger list font widens it in proportion, and a header caption is never cut.
    int AddColumn(const char* header, int width);
    void SetRowCount(int count);
    // Appends rows whose cells all ask for their text when drawn: a virtual list only counts them, so
    // that a long day fills at once; any other list holds an item for each.
    void InsertRows(int count);
    void DeleteAllRows();
    int GetFirstSelectedRow() const;
    void SelectOnly(int row, int previous);

    // The text request of a display event, or null for any other event or request.
    static NMLVDISPINFOA* TextRequest(IThemeEvent* event);
    // Copies the text into the request's buffer, cut to fit with its terminating zero.
    static void AnswerText(NMLVDISPINFOA* request, const char* text);
    // Reads and consumes a row event; a right click on a row opens the context menu. False for any
    // other event.
    bool ReadRowAction(IThemeEvent* event, SRowAction& action);
    void OpenContextMenu();

  private:
    // The child is the framework's list element, which is the list view itself.
    CListCtrl* m_list = nullptr;
    IThemeElement* m_listElement = nullptr;
};
