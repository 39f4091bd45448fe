#pragma once
// A handle on one node of an XML document: what the save records' XML templates
// (RecordXml.h) need of the XML library, which only XmlNode.cpp includes. A handle on no node
// is false and answers every question with nothing, as the library's own does.

namespace pugi {
struct xml_node_struct;
}  // namespace pugi

namespace QV {

class XmlNode {
public:
    XmlNode() = default;
    explicit XmlNode(pugi::xml_node_struct* node) : node_(node) {}

    explicit operator bool() const { return node_ != nullptr; }

    // A new last child element with this name.
    XmlNode AppendChild(const char* name) const;
    // A new last attribute.
    void AppendAttribute(const char* name, const char* value) const;
    // The node's text, replaced; and read ("" when there is none).
    void SetText(const char* text) const;
    const char* Text() const;
    const char* Name() const;
    // The first child element with this name.
    XmlNode Child(const char* name) const;
    XmlNode FirstChild() const;
    XmlNode NextSibling() const;
    bool IsElement() const;
    // Whether the attribute reads as true ("true", "1", ...); false when absent.
    bool AttributeIsTrue(const char* name) const;

private:
    pugi::xml_node_struct* node_ = nullptr;
};

}  // namespace QV
