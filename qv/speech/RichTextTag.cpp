/*
 * Builds the opening and closing text of a rich-text tag from its bare name.
 */
#include "qv/speech/RichTextTag.h"

namespace QV {

RichTextTag::RichTextTag(const std::string& name) {
    if (name.find('=') != std::string::npos) {
        openTag = "<" + name;
        // The closing tag is the name less its last character, so the "=" has to come last.
        closeTag = "</" + name.substr(0, name.size() - 1) + ">";
        usesParameters = true;
    } else {
        openTag = "<" + name + ">";
        closeTag = "</" + name + ">";
    }
}

}  // namespace QV
