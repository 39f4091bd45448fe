#pragma once
// One interaction of a hotspot: what runs (a scene list, an asset, or a method called by name
// on an object) and how the player approaches before it runs.

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/actionlists/Interaction.h"
#include "qv/inventory/InvInstance.h"

namespace QV {

class Hotspot;

// How the player approaches a hotspot before its interaction runs.
enum class PlayerAction { DoNothing = 0, TurnToFace = 1, WalkTo = 2, WalkToMarker = 3 };
QV_ENUM_TABLE(PlayerAction, {PlayerAction::DoNothing, "DoNothing"},
              {PlayerAction::TurnToFace, "TurnToFace"}, {PlayerAction::WalkTo, "WalkTo"},
              {PlayerAction::WalkToMarker, "WalkToMarker"})

class Button {
public:
    engine::Ref<Interaction> interaction;
    engine::Ref<ActionListAsset> assetFile;
    engine::Ref<engine::GameObject> customScriptObject;
    std::string customScriptFunction;
    bool isDisabled = false;
    int invID = 0;
    int iconID = -1;
    SelectItemMode selectItemMode = SelectItemMode::Use;
    PlayerAction playerAction = PlayerAction::DoNothing;
    bool doubleClickDoesNotSnapPlayerToMarker = false;
    bool setProximity = false;
    float proximity = 1.0f;
    bool faceAfter = false;
    bool isBlocking = false;
    int parameterID = -1;
    int invParameterID = -1;

    Button() = default;
    Button(const Button& other) = default;
    Button& operator=(const Button& other) = default;
    void CopyButton(const Button& other) { *this = other; }

    // False only while every field keeps its default.
    bool IsButtonModified() const;
    // The prefix of the button's kind and the hotspot's name; empty without a hotspot.
    std::string GetFullLabel(Hotspot* hotspot, const std::shared_ptr<InvInstance>& invInstance,
                             int language) const;
    std::string ToString() const;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(interaction);
        QV_FIELD(assetFile);
        QV_FIELD(customScriptObject);
        QV_FIELD(customScriptFunction);
        QV_FIELD(isDisabled);
        QV_FIELD(invID);
        QV_FIELD(iconID);
        QV_FIELD(selectItemMode);
        QV_FIELD(playerAction);
        QV_FIELD(doubleClickDoesNotSnapPlayerToMarker);
        QV_FIELD(setProximity);
        QV_FIELD(proximity);
        QV_FIELD(faceAfter);
        QV_FIELD(isBlocking);
        QV_FIELD(parameterID);
        QV_FIELD(invParameterID);
    }
};

}  // namespace QV
