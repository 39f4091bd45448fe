/*
 * Stores a drag camera's position and its delta position as four numbers and hands both back on
 * load. Target() supplies the camera to both methods; without one, saving gives an empty string
 * and loading does nothing.
 */
#include "qv/save/remember/RememberGameCamera2DDrag.h"

#include "qv/cameras/GameCamera2DDrag.h"
#include "qv/save/remember/GameCamera2DDragData.h"

namespace QV {

GameCamera2DDrag* RememberGameCamera2DDrag::Target() {
    // Looked up once and kept in the public field, so a camera set there beforehand wins.
    if (!dragCamera) dragCamera = GetComponent<GameCamera2DDrag>();
    return dragCamera.get();
}

std::string RememberGameCamera2DDrag::SaveData() {
    const GameCamera2DDrag* camera = Target();
    if (!camera) return {};
    GameCamera2DDragData data;
    const engine::Vector2 position = camera->GetPosition();
    const engine::Vector2 delta = camera->DeltaPosition();
    data.positionX = position.x;
    data.positionY = position.y;
    data.deltaPositionX = delta.x;
    data.deltaPositionY = delta.y;
    return SaveRecord(data);
}

void RememberGameCamera2DDrag::LoadData(const std::string& stringData) {
    GameCamera2DDrag* camera = Target();
    if (!camera) return;
    auto data = LoadRecord<GameCamera2DDragData>(stringData);
    if (!data) return;
    // Both pairs are needed, since the camera keeps the delta apart from its position.
    camera->SetPosition({data->positionX, data->positionY});
    camera->DeltaPosition({data->deltaPositionX, data->deltaPositionY});
}

}  // namespace QV
