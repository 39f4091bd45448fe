/*
 * Supplies the parts of record reading and writing that do not depend on the record type. The
 * templates in the header call these helpers to choose a handler, spot XML and strip the method
 * name before decoding. Options go through a handler of their own, so their format may differ from
 * that of the saves. Constant IDs link saved records to objects, with 0 for no identity, and path
 * nodes are written as plain text without a handler.
 */
#include "qv/save/Serializer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "qv/characters/Paths.h"
#include "qv/core/QVDebug.h"
#include "qv/save/SaveSystem.h"
#include "qv/save/SaveText.h"

namespace QV {

std::shared_ptr<iFileFormatHandler> Serializer::DefaultFormatHandler() {
    return SaveSystem::FileFormatHandler();
}

bool Serializer::LooksLikeXml(std::string_view text) {
    // Searches the whole text, so a method name in front of the XML does not hide it.
    return text.find("<?xml") != std::string_view::npos ||
           text.find("xml version") != std::string_view::npos;
}

std::string_view Serializer::WithoutMethodName(std::string_view text, iFileFormatHandler& handler) {
    const std::string method = handler.GetSaveMethod();
    // With the method name "Json", "Json{}" becomes "{}"; a text without the name passes
    // unchanged.
    if (!method.empty() && text.substr(0, method.size()) == method)
        text.remove_prefix(method.size());
    return text;
}

engine::DecodeResult<OptionsData> Serializer::DeserializeOptionsData(std::string_view dataString) {
    std::shared_ptr<iFileFormatHandler> handler = SaveSystem::OptionsFileFormatHandler();
    const std::string method = handler->GetSaveMethod();
    // The handler's own name is tested before the list below, which may contain it too; the other
    // order would discard readable options.
    if (dataString.substr(0, method.size()) == method) {
        return DeserializeObject<OptionsData>(dataString.substr(method.size()), handler.get());
    }
    for (std::string_view other : {"XML", "Json", "Binary"}) {
        if (dataString.substr(0, other.size()) == other) return OptionsData();
    }
    // A text without a known method name is still tried with the current handler.
    return DeserializeObject<OptionsData>(dataString, handler.get());
}

int Serializer::GetConstantID(const engine::GameObject* gameObject, bool reportMissing) {
    if (!gameObject) return 0;
    const ConstantID* id = gameObject->GetComponent<ConstantID>();
    if (!id) {
        if (reportMissing) {
            QVDebug::LogWarning("GameObject " + gameObject->name +
                                    " was not saved because it does not have a 'Constant ID' "
                                    "script - please exit Play mode and attach one to it.",
                                gameObject);
        }
        return 0;
    }
    // The ID is returned even when it is 0, so callers must treat 0 as no identity.
    if (id->constantID == 0 && reportMissing) {
        QVDebug::LogWarning("GameObject " + gameObject->name +
                                " was not saved because it does not have a Constant ID number.",
                            gameObject);
    }
    return id->constantID;
}

int Serializer::GetConstantID(const engine::Transform* transform) {
    return transform ? GetConstantID(transform->gameObject(), true) : 0;
}

ConstantID* Serializer::returnConstantID(int constantID) {
    return ConstantID::GetComponent(constantID);
}

std::string Serializer::CreatePathData(const Paths* path) {
    std::string text;
    if (!path) return text;
    for (const engine::Vector3& node : path->nodes) {
        if (!text.empty()) text += '|';
        text += SaveText::FloatToString(node.x) + ":" + SaveText::FloatToString(node.y) + ":" +
                SaveText::FloatToString(node.z);
    }
    return text;
}

Paths* Serializer::RestorePathData(Paths* path, const std::string& pathData) {
    // Returning before any change keeps the old nodes when there is nothing to restore.
    if (!path || pathData.empty()) return nullptr;
    path->affectY = true;
    path->pathType = QV_PathType::ForwardOnly;
    path->nodePause = 0.0f;
    path->nodes.clear();
    for (std::string_view entry : SaveText::Split(pathData, '|')) {
        // An empty entry (a trailing bar) is no node.
        if (entry.empty()) continue;
        const auto parts = SaveText::Split(entry, ':');
        // Entries short of three parts take 0 for what they lack, and a node never lies at
        // infinity.
        auto at = [&parts](std::size_t i) {
            // "1:2:3|4:5" gives (1, 2, 3) and (4, 5, 0). The finite check matters because
            // FloatToString can write "NaN" and "Infinity".
            const float value = i < parts.size() ? SaveText::ParseFloatOrZero(parts[i]) : 0.0f;
            return std::isfinite(value) ? value : 0.0f;
        };
        path->nodes.emplace_back(at(0), at(1), at(2));
    }
    return path;
}

}  // namespace QV
