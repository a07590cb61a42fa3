/*
 * Turns a markup tree into a tree of elements by recursion. BuildFile loads the document and hands
 * its root to BuildNode, which creates and initialises an element and passes it to BuildInto; that
 * reads the attributes and calls BuildNode again for each child element. An error is reported
 * where it is found, and the empty pointer or false then travels up and ends the whole build.
 */
#include "host/theme/element_builder.h"

#include <cstring>

#include "frame/model/class_object.h"
#include "frame/model/theme_control.h"
#include "host/theme/layout_attach_data.h"
#include "host/theme/markup_document.h"
#include "host/theme/theme_setup.h"
#include "platform/theme/theme_element_base.h"

namespace element_builder {
namespace {

// Pairs an attribute name with a pointer to the member it sets, so that one loop serves the whole
// table and a further integer member needs just a row.
struct SAttachedName {
    const char* name;
    int CLayoutAttachData::*field;
};
constexpr SAttachedName kAttachedNames[] = {
    {"Grid.Row", &CLayoutAttachData::row},
    {"Grid.Column", &CLayoutAttachData::column},
    {"Grid.RowSpan", &CLayoutAttachData::rowSpan},
    {"Grid.ColumnSpan", &CLayoutAttachData::columnSpan},
};

bool ReadAttached(IThemeElement& element, const CMarkupDocument& document, const pugi::xml_node& node,
                  const pugi::xml_attribute& attribute) {
    for (const SAttachedName& attached : kAttachedNames) {
        if (std::strcmp(attached.name, attribute.name()) == 0) {
            auto* base = dynamic_cast<CThemeElementBase*>(&element);
            if (base == nullptr) {
                // An element without layout data ends in the same report as an unknown name.
                break;
            }
            base->LayoutAttachData().*attached.field = attribute.as_int();
            return true;
        }
    }
    theme_setup::ReportMarkupError(
        document.Describe(node, std::string("unknown attribute ") + attribute.name()));
    return false;
}

bool ReadAttributes(IThemeElement& element, const CMarkupDocument& document, const pugi::xml_node& node) {
    CThemeMarkupNode markupNode(document, node);
    for (const pugi::xml_attribute attribute : node.attributes()) {
        const char* name = attribute.name();
        if (std::strcmp(name, "x:Name") == 0) {
            name = "Name";
        } else if (std::strncmp(name, "xmlns", 5) == 0) {
            // Matches xmlns and prefixed forms such as xmlns:x, which declare namespaces and set
            // no property.
            continue;
        }
        if (std::strchr(name, '.') != nullptr) {
            if (!ReadAttached(element, document, node, attribute)) {
                return false;
            }
            continue;
        }
        IDVRProperty* property = element.FindProperty(name);
        if (property == nullptr) {
            theme_setup::ReportMarkupError(
                document.Describe(node, std::string("<") + node.name() + "> has no property " + name));
            return false;
        }
        // A refused value shows as a change in the last reported error, so the text from before
        // the call is kept to compare.
        const std::string before = theme_setup::LastMarkupError();
        property->ReadAttribute(&markupNode, name, nullptr);
        if (theme_setup::LastMarkupError() != before) {
            return false;
        }
    }
    return true;
}

TRefPtr<IThemeElement> BuildNode(const CMarkupDocument& document, const pugi::xml_node& node) {
    IDVRClassObject* classObject = FindClassObject(node.name());
    if (classObject == nullptr) {
        theme_setup::ReportMarkupError(
            document.Describe(node, std::string("unknown element <") + node.name() + ">"));
        return {};
    }
    TRefPtr<IThemeElement> element = CastCreated<IThemeElement>(classObject->CreateInstance());
    if (!element) {
        theme_setup::ReportMarkupError(
            document.Describe(node, std::string("<") + node.name() + "> is no element"));
        return {};
    }
    element->InitElement();
    if (!BuildInto(*element.Get(), document, node)) {
        return {};
    }
    return element;
}

}  // namespace

// Attributes come before children. On false, whatever was set or added up to the error stays in
// the element; BuildNode then drops the one it made, while a caller that passed in an existing
// element still has it.
bool BuildInto(IThemeElement& element, const CMarkupDocument& document, const pugi::xml_node& node) {
    if (!ReadAttributes(element, document, node)) {
        return false;
    }
    auto* content = dynamic_cast<IThemeControlContent*>(&element);
    auto* base = dynamic_cast<CThemeElementBase*>(&element);
    int childCount = 0;
    for (const pugi::xml_node childNode : node.children()) {
        if (childNode.type() != pugi::node_element) {
            continue;
        }
        const bool takesChildren = base != nullptr && base->HoldsChildren();
        // A content control takes its first child element and fails on the second; an element that
        // is neither container nor content control fails on the first.
        if (!takesChildren && (content == nullptr || childCount > 0)) {
            theme_setup::ReportMarkupError(
                document.Describe(childNode, std::string("<") + node.name() + "> holds one element at most"));
            return false;
        }
        // The child is built with its whole subtree before it is attached, so its Grid.Row and the
        // like are set when the parent receives it.
        TRefPtr<IThemeElement> child = BuildNode(document, childNode);
        if (!child) {
            return false;
        }
        if (takesChildren) {
            element.AddChildElement(child.Get(), nullptr);
        } else {
            content->SetContent(dynamic_cast<IDVRObject*>(child.Get()));
        }
        ++childCount;
    }
    return true;
}

TRefPtr<IThemeElement> BuildFile(const std::string& file) {
    std::string error;
    // The nodes are handles into the document, so it has to outlive the BuildNode call.
    const auto document = CMarkupDocument::Load(theme_setup::ResolveThemeFile(file), error);
    if (!document) {
        theme_setup::ReportMarkupError(error);
        return {};
    }
    return BuildNode(*document, document->Root());
}

}  // namespace element_builder
