/*
 * Wraps a raw pugixml node pointer so that a tree can be walked and filled without the library's
 * header. Each method rebuilds a temporary pugi::xml_node from node_, and a lookup that finds
 * nothing gives a null handle, so calls can be chained and only the last result tested.
 */
#include "qv/save/XmlNode.h"

#include <pugixml.hpp>

namespace QV {

namespace {

pugi::xml_node Node(pugi::xml_node_struct* node) { return pugi::xml_node(node); }

}  // namespace

XmlNode XmlNode::AppendChild(const char* name) const {
    return XmlNode(Node(node_).append_child(name).internal_object());
}

void XmlNode::AppendAttribute(const char* name, const char* value) const {
    Node(node_).append_attribute(name) = value;
}

void XmlNode::SetText(const char* text) const { Node(node_).text().set(text); }

const char* XmlNode::Text() const { return Node(node_).text().get(); }

const char* XmlNode::Name() const { return Node(node_).name(); }

XmlNode XmlNode::Child(const char* name) const {
    return XmlNode(Node(node_).child(name).internal_object());
}

XmlNode XmlNode::FirstChild() const { return XmlNode(Node(node_).first_child().internal_object()); }

// Siblings can include text nodes, so a walk over child elements has to test IsElement.
XmlNode XmlNode::NextSibling() const {
    return XmlNode(Node(node_).next_sibling().internal_object());
}

bool XmlNode::IsElement() const { return Node(node_).type() == pugi::node_element; }

bool XmlNode::AttributeIsTrue(const char* name) const {
    return Node(node_).attribute(name).as_bool();
}

}  // namespace QV
