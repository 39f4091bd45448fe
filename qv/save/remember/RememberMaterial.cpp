/*
 * Saves a renderer's materials as a list of asset IDs in slot order and swaps the matching assets
 * back in on load. The slot index is the only link between an ID and its material.
 */
#include "qv/save/remember/RememberMaterial.h"

#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "qv/core/AssetLoader.h"
#include "qv/save/remember/MaterialData.h"

namespace QV {

engine::Renderer* RememberMaterial::Target() {
    if (!rendererToSave) rendererToSave = GetComponent<engine::Renderer>();
    return rendererToSave.get();
}

std::string RememberMaterial::SaveData() {
    engine::Renderer* renderer = Target();
    if (!renderer) return {};
    std::vector<std::string> ids;
    // Each slot adds exactly one ID, which keeps the later ones lined up.
    for (const auto& material : renderer->sharedMaterials)
        ids.push_back(AssetLoader::GetAssetInstanceID(material.get()));
    MaterialData data;
    data._materialIDs = ArrayToString(ids);
    return SaveRecord(data);
}

void RememberMaterial::LoadData(const std::string& stringData) {
    engine::Renderer* renderer = Target();
    if (!renderer) return;
    auto data = LoadRecord<MaterialData>(stringData);
    if (!data) return;
    // An unreadable list counts as empty, so the slots keep their materials.
    const auto ids = StringToStringArray(data->_materialIDs).value_or(std::vector<std::string>{});
    std::vector<engine::Material*> materials;
    // Starting from the current materials lets slots beyond the saved IDs stay unchanged.
    for (const auto& material : renderer->sharedMaterials) materials.push_back(material.get());
    for (size_t i = 0; i < materials.size() && i < ids.size(); ++i)
        materials[i] = AssetLoader::RetrieveAsset(materials[i], ids[i]);
    renderer->materials(materials);
}

}  // namespace QV
