#pragma once
// One page of a journal or a document: its text, the speech line that translates and saves
// it (-1: none), and a picture a graphic element may show beside it.

#include <string>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"

namespace QV {

struct JournalPage {
    int lineID = -1;
    std::string text;
    engine::Ref<engine::Object> texture;

    JournalPage() = default;
    JournalPage(int _lineID, std::string _text, engine::Ref<engine::Object> _texture = {})
        : lineID(_lineID), text(std::move(_text)), texture(std::move(_texture)) {}

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(lineID);
        QV_FIELD(text);
        QV_FIELD(texture);
    }
};

}  // namespace QV
