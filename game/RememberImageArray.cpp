#include "game/RememberImageArray.h"

#include "game/ImageArrayData.h"

namespace Game {

std::string RememberImageArray::SaveData() {
    ImageArrayData data;
    return SaveRecord(data);
}

void RememberImageArray::LoadData(const std::string& stringData) {
    // Only the saving flag is taken over.
    (void)LoadRecord<ImageArrayData>(stringData);
}

}  // namespace Game
