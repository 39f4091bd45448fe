#pragma once
// One player's save record. Only the fields of the owners built so far are here, in the
// order of the serialised record.

#include <string>

#include "engine/core/Reflect.h"

namespace QV {

class PlayerData {
public:
    int playerID = 0;
    // The scene the player was in before its current one; -1 and "" until there is one.
    int previousScene = -1;
    std::string previousSceneName;
    // The player's inventory save text.
    std::string inventoryData;
    // The open document's ID (-1: none), the collected documents and the player's objectives.
    int activeDocumentID = -1;
    std::string collectedDocumentData;
    std::string lastOpenDocumentPagesData;
    std::string playerObjectivesData;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(playerID);
        QV_FIELD(previousScene);
        QV_FIELD(previousSceneName);
        QV_FIELD(inventoryData);
        QV_FIELD(activeDocumentID);
        QV_FIELD(collectedDocumentData);
        QV_FIELD(lastOpenDocumentPagesData);
        QV_FIELD(playerObjectivesData);
    }
};

}  // namespace QV
