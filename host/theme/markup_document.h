#pragma once
#include <memory>
#include <string>

#include "frame/model/theme_markup.h"
#include "platform/window/cstring.h"

#include <pugixml.hpp>

// A markup file read into memory. Texts of the file are UTF-8; what the framework hands on is in the
// client's code page.
class CMarkupDocument {
  public:
    // Reads and parses path; on failure the error names the file and the line.
    static std::unique_ptr<CMarkupDocument> Load(const std::string& path, std::string& error);
    static std::unique_ptr<CMarkupDocument> Parse(const std::string& text, const std::string& name,
                                                  std::string& error);

    const pugi::xml_node Root() const { return m_document.document_element(); }
    const std::string& Name() const { return m_name; }
    // The 1-based line of a node of this document.
    int LineOf(const pugi::xml_node& node) const;
    // "file(line): what".
    std::string Describe(const pugi::xml_node& node, const std::string& what) const;

  private:
    std::string m_name;
    std::string m_text;
    pugi::xml_document m_document;
};

// A node of a document, as the framework passes it to ThemeReadAttri.
class CThemeMarkupNode {
  public:
    CThemeMarkupNode(const CMarkupDocument& document, pugi::xml_node node)
        : m_document(document), m_node(node) {}

    const CMarkupDocument& Document() const { return m_document; }
    pugi::xml_node Node() const { return m_node; }

  private:
    const CMarkupDocument& m_document;
    pugi::xml_node m_node;
};

// UTF-8 of a markup file to the client's code page 936, and back.
CString MarkupTextToClient(const char* utf8);
std::string ClientTextToUtf8(const char* text);
