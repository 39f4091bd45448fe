#pragma once
// A named button or axis of the game's input configuration, as a handle: the name is looked
// up once and the slot kept, so a query through the handle builds no string and searches
// nothing. It looks the name up again whenever the configuration (or the host) changed.

#include <cstdint>
#include <string>

namespace engine {

class InputName {
public:
    InputName() = default;
    explicit InputName(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

private:
    friend class InputSystem;
    std::string name_;
    mutable int index_ = -1;
    mutable std::uint64_t generation_ = 0;  // 0: not looked up yet
};

}  // namespace engine
