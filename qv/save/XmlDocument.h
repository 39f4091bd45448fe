#pragma once
// One XML document of a save record (RecordXml.h), written or read: the declaration and the
// root element with the schema namespaces on writing; the refusal of document type
// declarations on reading. Only XmlDocument.cpp includes the XML library.

#include <memory>
#include <string>
#include <string_view>

#include "qv/save/XmlNode.h"

namespace pugi {
class xml_document;
}  // namespace pugi

namespace QV {

class XmlDocument {
public:
    XmlDocument();
    ~XmlDocument();
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    // The "1.0"/"utf-8" declaration, then the root element with the xsi and xsd namespaces.
    XmlNode AppendRecordRoot(const char* name);
    // The whole document, indented by two spaces.
    std::string Text() const;

    // Parses a text; false with the reason in error when it is not XML or has a document
    // type declaration (never processed, so no entity can be declared or expanded).
    bool Parse(std::string_view text, std::string& error);
    // The root element, once parsed.
    XmlNode Root() const;

private:
    std::unique_ptr<pugi::xml_document> doc_;
};

}  // namespace QV
