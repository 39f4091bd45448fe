#pragma once
// The framework-drawn debug window. Inert until menus land: it is never shown.

namespace QV {

class StatusBox {
public:
    static void DrawDebugWindow();
};

}  // namespace QV
