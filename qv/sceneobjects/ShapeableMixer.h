#pragma once
// A blend-shape track's mixer: each evaluated frame it hands the shapeable's group the one or
// two clips playing (weighted), taking the group from the per-frame blend; when the sequence
// stops it gives the group it last drove back.

#include <span>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/timeline/PlayableBehaviour.h"

namespace QV {

class Shapeable;

class ShapeableMixer : public engine::PlayableMixer {
public:
    // The track's bound object: a shapeable's object.
    engine::Ref<engine::GameObject> binding;
    engine::Ref<Shapeable> _shapeable;
    int groupID = 0;

    void ProcessFrame(std::span<const engine::PlayableInput> inputs) override;
    void OnGraphStop(std::span<const engine::PlayableInput> inputs) override;

private:
    Shapeable* Find();
};

}  // namespace QV
