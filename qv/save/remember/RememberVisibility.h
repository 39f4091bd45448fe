#pragma once
// Remembers whether an object is shown (its renderer, its visibility lock, or its canvas), a
// sprite fade in progress and the sprite's colour.

#include "engine/core/Ref.h"
#include "qv/core/QV_OnOff.h"
#include "qv/save/remember/Remember.h"

namespace engine {
class Renderer;
class GameObject;
}  // namespace engine

namespace QV {

class LimitVisibility;

class RememberVisibility : public Remember {
public:
    // The one on the object when unset.
    engine::Ref<engine::Renderer> rendererToSave;
    QV_OnOff startState = QV_OnOff::On;
    bool affectChildren = false;
    bool saveColour = false;
    // The lock on the renderer's object, found when the scene starts.
    engine::Ref<LimitVisibility> limitVisibility;

    void OnInitialiseScene() override;
    std::string SaveData() override;
    void LoadData(const std::string& stringData) override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Remember);
        QV_FIELD(rendererToSave);
        QV_FIELD(startState);
        QV_FIELD(affectChildren);
        QV_FIELD(saveColour);
    }

private:
    engine::Renderer* Target();
    LimitVisibility* Limit();
    // The renderer's object, else this one.
    engine::GameObject* ChildrenRoot();
    void EnableChildren(bool state);
};

}  // namespace QV
