/*
 * A plain record with no logic of its own: Reflect visits the base record's fields first and then
 * these in the order written, so a field added here stays out of reach of visitors until it is
 * listed there too.
 */
#pragma once
// The saved state of whether a renderer or canvas is shown, its sprite fade, colour and tint map.

#include "engine/core/Reflect.h"
#include "qv/save/records/RememberData.h"

namespace QV {

class VisibilityData : public RememberData {
public:
    static constexpr std::string_view kNrbfTypeName = "QV.VisibilityData";

    bool isOn = false;
    bool isFading = false;
    bool isFadingIn = false;
    float fadeTime = 0.0f;
    float fadeStartTime = 0.0f;
    float fadeAlpha = 0.0f;
    bool useDefaultTintMap = false;
    int tintMapID = 0;
    float tintIntensity = 0.0f;
    // The channels start at zero, so a record whose colour was never filled in reads as fully
    // transparent black.
    float colourR = 0.0f;
    float colourG = 0.0f;
    float colourB = 0.0f;
    float colourA = 0.0f;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(RememberData);
        QV_FIELD(isOn);
        QV_FIELD(isFading);
        QV_FIELD(isFadingIn);
        QV_FIELD(fadeTime);
        QV_FIELD(fadeStartTime);
        QV_FIELD(fadeAlpha);
        QV_FIELD(useDefaultTintMap);
        QV_FIELD(tintMapID);
        QV_FIELD(tintIntensity);
        QV_FIELD(colourR);
        QV_FIELD(colourG);
        QV_FIELD(colourB);
        QV_FIELD(colourA);
    }
};

}  // namespace QV
