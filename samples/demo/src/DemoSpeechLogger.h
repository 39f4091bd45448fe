#pragma once
// Sample script: logs every speech event with the text the line shows at that moment, and
// every conversation event.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/EventConnection.h"

namespace QV {
class Conversation;
class Speech;
}  // namespace QV

namespace qvplay {

class DemoSpeechLogger : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }

private:
    void Note(const std::string& what, QV::Speech* speech);
    void Note(const std::string& what, QV::Conversation* conversation);

    engine::ScopedConnection start_, scroll_, endScroll_, complete_, token_, skip_, stop_;
    engine::ScopedConnection open_, choose_, end_;
};

}  // namespace qvplay
