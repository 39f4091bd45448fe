/*
 * Turns a container's contents into one record and back, with Target() finding the container for
 * both directions. Loading replaces the whole collection, from the collection text when there is
 * any and otherwise from parallel ID and count lists. A record that can't be read leaves the
 * container as it was.
 */
#include "qv/save/remember/RememberContainer.h"

#include <memory>

#include "qv/inventory/Container.h"
#include "qv/inventory/InvCollection.h"
#include "qv/inventory/InvInstance.h"
#include "qv/save/remember/ContainerData.h"

namespace QV {

Container* RememberContainer::Target() {
    if (!containerToSave) containerToSave = GetComponent<Container>();
    return containerToSave.get();
}

std::string RememberContainer::SaveData() {
    Container* container = Target();
    if (!container) return {};
    ContainerData data;
    data.collectionData = container->invCollection->GetSaveData();
    return SaveRecord(data);
}

void RememberContainer::LoadData(const std::string& stringData) {
    Container* container = Target();
    if (!container) return;
    auto data = LoadRecord<ContainerData>(stringData);
    if (!data) return;
    if (!data->collectionData.empty()) {
        container->InvCollection(InvCollection::LoadData(data->collectionData, container));
        return;
    }
    // The empty collection goes in first, so a record with neither text nor IDs empties the
    // container.
    container->InvCollection(std::make_shared<InvCollection>());
    if (data->_linkedIDs.empty()) return;
    // Records from before the collection text: item IDs and counts side by side.
    auto ids = ConstantID::StringToIntArray(data->_linkedIDs);
    auto counts = ConstantID::StringToIntArray(data->_counts);
    if (!ids || !counts) return;
    // Stops at the shorter list: IDs 4 and 7 with the single count 2 add only item 4.
    for (size_t i = 0; i < ids->size() && i < counts->size(); ++i)
        container->invCollection->Add(std::make_shared<InvInstance>((*ids)[i], (*counts)[i]));
}

}  // namespace QV
