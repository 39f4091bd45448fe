#pragma once
// The sample game's memory report: what a scene keeps of objects once left (a hotspot's name,
// a draggable's place on its track), read back from the stored records, and which options of
// a conversation have been chosen, after a save and load.

#include <string>

#include "engine/core/Ref.h"
#include "qv/actionlists/Action.h"
#include "qv/speech/Conversation.h"

namespace qvplay {

class DemoRememberReport : public QV::Action {
public:
    // The scene whose stored records are read; none when empty.
    std::string sceneName;
    int hotspotID = 0;
    int moveableID = 0;
    engine::Ref<QV::Conversation> conversation;

    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(QV::Action);
        QV_FIELD(sceneName);
        QV_FIELD(hotspotID);
        QV_FIELD(moveableID);
        QV_FIELD(conversation);
    }

private:
    void ReportStored() const;
    void ReportConversation() const;
};

}  // namespace qvplay
