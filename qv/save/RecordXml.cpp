/*
 * Renders an XML document as UTF-8 text with two-space indentation through a string stream.
 */
#include "qv/save/RecordXml.h"

#include <sstream>

namespace QV {

std::string RecordXml::Text(const pugi::xml_document& doc) {
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

}  // namespace QV
