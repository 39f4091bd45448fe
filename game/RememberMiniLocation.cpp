/*
 * Copies four direction flags between a MiniLocation and a MiniLocationData record: SaveData reads
 * them from the view, LoadData hands them back to it.
 */
#include "game/RememberMiniLocation.h"

#include "game/MiniLocation.h"
#include "game/MiniLocationData.h"

namespace Game {

std::string RememberMiniLocation::SaveData() {
    MiniLocationData data;
    // Without a view the record is still saved, with the flags at their defaults.
    if (MiniLocation* view = GetComponent<MiniLocation>()) {
        data.upEnabled = view->up.isEnabled;
        data.downEnabled = view->down.isEnabled;
        data.leftEnabled = view->left.isEnabled;
        data.rightEnabled = view->right.isEnabled;
    }
    return SaveRecord(data);
}

void RememberMiniLocation::LoadData(const std::string& stringData) {
    std::optional<MiniLocationData> data = LoadRecord<MiniLocationData>(stringData);
    MiniLocation* view = GetComponent<MiniLocation>();
    // If the record gives no data or there is no view, no direction is changed.
    if (!data || !view) return;
    view->SetDirectionState(view->up, data->upEnabled);
    view->SetDirectionState(view->down, data->downEnabled);
    view->SetDirectionState(view->left, data->leftEnabled);
    view->SetDirectionState(view->right, data->rightEnabled);
}

}  // namespace Game
