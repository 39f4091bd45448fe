#pragma once
// Remembers which dialogue options of a conversation are on, locked and chosen, with their
// labels, and the last option chosen.

#include "engine/core/Ref.h"
#include "qv/save/remember/Remember.h"

namespace QV {

class Conversation;

class RememberConversation : public Remember {
public:
    // The one on the object when unset.
    engine::Ref<Conversation> conversationToSave;

    std::string SaveData() override;
    void LoadData(const std::string& stringData) override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Remember);
        QV_FIELD(conversationToSave);
    }

private:
    Conversation* Target();
};

}  // namespace QV
