#include "qv/save/Serializer.h"

#include <cmath>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/formats/FloatText.h"
#include "qv/characters/Paths.h"
#include "qv/core/ConstantID.h"
#include "qv/core/QVDebug.h"

namespace QV {

namespace {

float ReadCoordinate(std::string_view text) {
    const engine::DecodeResult<float> value = engine::FloatText::ParseFloat(text);
    return value && std::isfinite(*value) ? *value : 0.0f;
}

}  // namespace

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

std::string Serializer::CreatePathData(const Paths* path) {
    std::string text;
    if (!path) return text;
    for (const engine::Vector3& node : path->nodes) {
        if (!text.empty()) text += '|';
        text += engine::FloatText::Format(node.x);
        text += ':';
        text += engine::FloatText::Format(node.y);
        text += ':';
        text += engine::FloatText::Format(node.z);
    }
    return text;
}

Paths* Serializer::RestorePathData(Paths* path, const std::string& pathData) {
    if (!path || pathData.empty()) return nullptr;
    path->affectY = true;
    path->pathType = QV_PathType::ForwardOnly;
    path->nodePause = 0.0f;
    path->nodes.clear();
    std::string_view rest = pathData;
    while (true) {
        const size_t bar = rest.find('|');
        const std::string_view entry = rest.substr(0, bar);
        float xyz[3] = {0.0f, 0.0f, 0.0f};
        int parts = 0;
        std::string_view fields = entry;
        while (parts < 3) {
            const size_t colon = fields.find(':');
            xyz[parts++] = ReadCoordinate(fields.substr(0, colon));
            if (colon == std::string_view::npos) break;
            fields.remove_prefix(colon + 1);
        }
        if (parts == 3) path->nodes.emplace_back(xyz[0], xyz[1], xyz[2]);
        if (bar == std::string_view::npos) break;
        rest.remove_prefix(bar + 1);
    }
    return path;
}

}  // namespace QV
