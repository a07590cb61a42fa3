#pragma once
#include <string>

#include "frame/model/ref_ptr.h"
#include "frame/model/theme_element.h"

class CMarkupDocument;
namespace pugi {
class xml_node;
}

// Builds elements from markup: each node names a class, made by name; each attribute sets the
// property of its name; child nodes become children, or the content of a content control. Attributes
// with a dot ("Grid.Row") are for the parent's layout. A failure reports "file(line): what" and
// builds nothing.
namespace element_builder {

TRefPtr<IThemeElement> BuildFile(const std::string& file);
// Reads the attributes of node into an element that exists already (a window from its root node) and
// builds its children under it.
bool BuildInto(IThemeElement& element, const CMarkupDocument& document, const pugi::xml_node& node);

}  // namespace element_builder
