#pragma once
// The rich-text tags a scrolling line takes out of its text and puts back around whatever
// part of it is visible: the kinds of tag, and each tag found in a line.

#include <string>

namespace QV {

struct RichTextTag {
    std::string openTag;
    std::string closeTag;
    bool usesParameters = false;

    // "b" gives "<b>" and "</b>"; a name with "=" ("color=") takes parameters: "<color=" and
    // "</color>".
    explicit RichTextTag(const std::string& name);
};

struct RichTextTagInstance {
    // Positions in the plain text; endIndex stays 0 until the tag is closed.
    int startIndex = 0;
    int endIndex = 0;
    std::string openText;
    std::string closeText;

    bool IsValid() const {
        return !openText.empty() && !closeText.empty() && endIndex > startIndex;
    }
};

}  // namespace QV
