#pragma once
// The base of a menu's elements: its ID within the menu and whether it is shown. Only what
// the save texts read is here so far.

#include <string>

namespace QV {

class MenuElement {
public:
    virtual ~MenuElement() = default;

    int ID = 0;
    std::string title;
    bool isVisible = true;

    bool IsVisible() const { return isVisible; }
    void IsVisible(bool value) { isVisible = value; }
    // "ID=True+" or "ID=False+".
    std::string GetVisibilitySaveData() const {
        return std::to_string(ID) + (isVisible ? "=True+" : "=False+");
    }
};

}  // namespace QV
