#pragma once
// Sample script: logs its own lifecycle so a newcomer can follow what the host does.

#include <string>

#include "engine/core/Behaviour.h"

namespace qvplay {

class DemoLifecycleLogger : public engine::Behaviour {
public:
    std::string label = "logger";
    int logEveryFrames = 60;  // 0: no per-frame lines

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(label);
        QV_FIELD(logEveryFrames);
    }

private:
    void Say(const std::string& what);
    int updates_ = 0;
};

}  // namespace qvplay
