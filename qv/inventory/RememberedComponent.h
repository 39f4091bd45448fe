#pragma once
// What a scene item needs of the components that remember its object's state: an identity,
// a save text and a loading routine. It stands where the save system's base of remembered
// components goes; those components derive from it.

#include <string>

#include "engine/routines/Routine.h"
#include "qv/core/ConstantID.h"

namespace QV {

class RememberedComponent : public ConstantID {
public:
    // Applies a text made by SaveData.
    virtual void LoadData(const std::string& stringData);
    // The same over as many frames as the component needs; the base applies it at once.
    virtual engine::Routine LoadDataCo(std::string stringData);
    // Lower orders are restored first.
    virtual int LoadOrder() const { return 0; }
    // The scene item's own record of its stack, which the stack must not carry inside itself.
    virtual bool IsSceneItemRecord() const { return false; }

    template <class V>
    void Reflect(V& v) {
        QV_BASE(ConstantID);
    }
};

}  // namespace QV
