/*
 * Derives an icon's input button name: "Talk to" gives "Icon_Talkto".
 */
#include "qv/control/CursorIcon.h"

namespace QV {

std::string CursorIcon::GetButtonName() const {
    if (label.empty()) return "Icon_" + std::to_string(id);
    std::string name = "Icon_";
    for (char c : label) {
        // Only spaces are dropped; other characters stay.
        if (c != ' ') name += c;
    }
    return name;
}

}  // namespace QV
