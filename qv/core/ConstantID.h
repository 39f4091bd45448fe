#pragma once
// An integer identity for a scene object that stays the same across runs and saves, so that
// lists, parameters and save records can name the object. Registered while enabled.

#include <string>

#include "engine/core/Behaviour.h"

namespace QV {

enum class AutoManual { Automatic = 0, Manual = 1 };
QV_ENUM_TABLE(AutoManual, {AutoManual::Automatic, "Automatic"}, {AutoManual::Manual, "Manual"})

class ConstantID : public engine::Behaviour {
public:
    int constantID = 0;
    bool retainInPrefab = false;
    AutoManual autoManual = AutoManual::Automatic;

    void SetManualID(int _id) {
        constantID = _id;
        autoManual = AutoManual::Manual;
    }

    // The object's save record as text; remembered components return theirs.
    virtual std::string SaveData() { return {}; }
    virtual void OnInitialiseScene() {}

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(constantID);
        QV_FIELD(retainInPrefab);
        QV_FIELD(autoManual);
    }
};

}  // namespace QV
