#pragma once
// Variables carried by any object: component variables.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/EventConnection.h"
#include "qv/variables/GVar.h"

namespace QV {

class Variables : public engine::Behaviour {
public:
    std::vector<GVar> vars;

    // The first match, after it pulls its linked value; with a type, none when it differs.
    GVar* GetVariable(int id);
    GVar* GetVariable(const std::string& label);
    GVar* GetVariable(int id, VariableType type);
    GVar* GetVariable(const std::string& label, VariableType type);

    std::string GetTranslatableString(int index) const;
    int GetTranslationID(int index) const;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(vars);
    }

private:
    void OnInitialiseScene();
    engine::EventConnection initialiseScene_;
};

}  // namespace QV
