#pragma once
// Plays, queues, crossfades, stops or resumes tracks of the ambience engine.

#include <string>

#include "qv/actions/sound/ActionSoundtrack.h"

namespace QV {

class ActionAmbience : public ActionSoundtrack {
public:
    std::string Title() const override { return "Play ambience"; }
    std::string Description() const override { return "Plays or queues ambience clips."; }

    template <class V>
    void Reflect(V& v) {
        QV_BASE(ActionSoundtrack);
    }

protected:
    Soundtrack* FindEngine() const override;
};

}  // namespace QV
