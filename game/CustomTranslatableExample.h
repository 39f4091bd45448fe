#pragma once
// A sample of a designer's own component with a translatable text: it answers the translation
// questions with its text and line ID, and takes the text in the new language when the
// language changes.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/EventConnection.h"
#include "qv/speech/ITranslatable.h"

namespace QV {

class CustomTranslatableExample : public engine::Behaviour, public ITranslatable {
public:
    std::string myCustomText;
    int myCustomLineID = -1;

    void OnEnable() override;
    void OnDisable() override;

    std::string GetTranslatableString(int index) const override;
    int GetTranslationID(int index) const override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(myCustomText);
        QV_FIELD(myCustomLineID);
    }

private:
    engine::ScopedConnection changeLanguageConnection_;
};

}  // namespace QV
