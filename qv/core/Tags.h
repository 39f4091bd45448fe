#pragma once
// The engine tags the framework compares objects with.

namespace QV {

class Tags {
public:
    Tags() = delete;

    static constexpr const char* mainCamera = "MainCamera";
    static constexpr const char* untagged = "Untagged";
};

}  // namespace QV
