#pragma once
// What the menu runtime needs of a text-entry element: it is selected for typing (with the
// on-screen keyboard where there is one), receives the GUI's key presses while selected, and
// is deselected when the pointer leaves it, another element is clicked or its menu closes.
// A text-entry kind derives from MenuElement and from this, and answers AsTextInput.

#include <string>

namespace QV {

class MenuTextInput {
public:
    virtual ~MenuTextInput() = default;

    // The text shown, for the keyboard to start from and to write back into.
    virtual std::string GetContents() const = 0;
    virtual void SetContents(const std::string& text) = 0;
    virtual bool NumbersOnly() const = 0;
    virtual int CharacterLimit() const = 0;
    // Only typed into while the pointer is over it.
    virtual bool RequiresSelection() const = 0;
    virtual void Deselect() = 0;
    // One key press of the GUI pass.
    virtual void CheckForInput(const std::string& keycode, const std::string& character, bool shift,
                               const std::string& menuName) = 0;
};

}  // namespace QV
