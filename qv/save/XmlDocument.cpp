/*
 * Builds or reads one pugixml document and hands out XmlNode handles into it. A writer calls
 * AppendRecordRoot, fills the returned node and then takes Text; a reader goes on to Root once
 * Parse has returned true. The handles are bare pointers into the tree that doc_ owns, so they
 * must not be used after this object is gone or after another Parse, which replaces the tree.
 */
#include "qv/save/XmlDocument.h"

#include <sstream>

#include <pugixml.hpp>

namespace QV {

XmlDocument::XmlDocument() : doc_(std::make_unique<pugi::xml_document>()) {}

XmlDocument::~XmlDocument() = default;

XmlNode XmlDocument::AppendRecordRoot(const char* name) {
    auto decl = doc_->append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    pugi::xml_node node = doc_->append_child(name);
    node.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    node.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
    return XmlNode(node.internal_object());
}

std::string XmlDocument::Text() const {
    std::ostringstream out;
    doc_->save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

bool XmlDocument::Parse(std::string_view text, std::string& error) {
    // The raw text is searched before parsing, so these markers are refused even inside a comment
    // or CDATA section.
    if (text.find("<!DOCTYPE") != std::string_view::npos ||
        text.find("<!ENTITY") != std::string_view::npos) {
        error = "XML with a document type declaration is not read";
        return false;
    }
    const pugi::xml_parse_result parsed =
        doc_->load_buffer(text.data(), text.size(), pugi::parse_default & ~pugi::parse_doctype,
                          pugi::encoding_utf8);
    if (!parsed) {
        error = std::string("XML: ") + parsed.description() + " at offset " +
                std::to_string(parsed.offset);
        return false;
    }
    return true;
}

XmlNode XmlDocument::Root() const { return XmlNode(doc_->document_element().internal_object()); }

}  // namespace QV
