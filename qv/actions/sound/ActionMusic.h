#pragma once
// Plays, queues, crossfades, stops or resumes tracks of the music engine.

#include <string>

#include "qv/actions/sound/ActionSoundtrack.h"

namespace QV {

class ActionMusic : public ActionSoundtrack {
public:
    std::string Title() const override { return "Play music"; }
    std::string Description() const override { return "Plays or queues music clips."; }

    template <class V>
    void Reflect(V& v) {
        QV_BASE(ActionSoundtrack);
    }

protected:
    Soundtrack* FindEngine() const override;
};

}  // namespace QV
