#pragma once
// The few built-in assets the framework itself needs, loaded from the resource store on first
// use and cached.

namespace QV {

class References;

class Resource {
public:
    static constexpr const char* persistentEngine = "PersistentEngine";

    // The asset named "References"; when that fails, the first References asset already loaded.
    static QV::References* References();
    static void References(QV::References* references);
};

}  // namespace QV
