/*
 * Turns lifecycle callbacks into lines of one list shared by all instances, so a test can compare
 * the order of calls across objects. The callbacks go through Note, which reads the label at that
 * moment.
 */
#pragma once
// A script that records its lifecycle calls as "label.Callback" lines, for order tests.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace qvtest {

class TraceBehaviour : public engine::Behaviour {
public:
    static std::vector<std::string>& trace();
    // Registers the type as "TraceBehaviour" once per process.
    static void Register();

    std::string label = "trace";
    // When false, the two per-frame callbacks add no lines, which keeps the trace independent of
    // the number of frames stepped.
    bool traceUpdates = true;
    engine::Ref<engine::GameObject> other;
    engine::Ref<TraceBehaviour> peer;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        if (traceUpdates) Note("Update");
    }
    void LateUpdate() override {
        if (traceUpdates) Note("LateUpdate");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    void Ping() { Note("Ping"); }
    // Adds no line itself. After SetLabel("b"), Ping records "b.Ping", while lines already in the
    // trace keep the old label.
    void SetLabel(const std::string& value) { label = value; }

    QV_MESSAGES(TraceBehaviour, QV_MESSAGE(TraceBehaviour, Ping),
                QV_MESSAGE_ARG(TraceBehaviour, SetLabel, std::string))

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(label);
        QV_FIELD(traceUpdates);
        QV_FIELD(other);
        QV_FIELD(peer);
    }

private:
    void Note(const char* what) { trace().push_back(label + "." + what); }
};

}  // namespace qvtest
