#pragma once
#include "frame/model/theme_element.h"

class CWnd;

// The child window of a mask editor element. The window framework builds a dialog's elements before
// the dialog's own window exists, so the editor window is made as soon as the parent's window is
// there (at creation, else at the first arrange) and is kept over the element's area.
namespace mosaic_editor_window {

// Marks the element as drawing its own area, and creates the window once it can; true when it exists.
bool Ensure(CWnd& editor, IThemeElement& element);
// Ensure, then moves the window over the element's arranged area.
void Place(CWnd& editor, IThemeElement& element);
// The window's client size; nothing before the window exists.
CSize ClientSizeOf(const CWnd& editor);

}  // namespace mosaic_editor_window
