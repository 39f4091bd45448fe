#include "qv/save/Serializer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "qv/core/QVDebug.h"
#include "qv/save/SaveSystem.h"

namespace QV {

std::shared_ptr<iFileFormatHandler> Serializer::DefaultFormatHandler() {
    return SaveSystem::FileFormatHandler();
}

bool Serializer::LooksLikeXml(std::string_view text) {
    return text.find("<?xml") != std::string_view::npos ||
           text.find("xml version") != std::string_view::npos;
}

std::string_view Serializer::WithoutMethodName(std::string_view text, iFileFormatHandler& handler) {
    const std::string method = handler.GetSaveMethod();
    if (!method.empty() && text.substr(0, method.size()) == method) text.remove_prefix(method.size());
    return text;
}

OptionsData Serializer::DeserializeOptionsData(std::string_view dataString) {
    std::shared_ptr<iFileFormatHandler> handler = SaveSystem::OptionsFileFormatHandler();
    const std::string method = handler->GetSaveMethod();
    if (dataString.substr(0, method.size()) == method) {
        auto read = DeserializeObject<OptionsData>(dataString.substr(method.size()), handler.get());
        return read ? *read : OptionsData();
    }
    for (std::string_view other : {"XML", "Json", "Binary"}) {
        if (dataString.substr(0, other.size()) == other) return OptionsData();
    }
    auto read = DeserializeObject<OptionsData>(dataString, handler.get());
    return read ? *read : OptionsData();
}

int Serializer::GetConstantID(engine::GameObject* gameObject, bool reportMissing) {
    if (!gameObject) return 0;
    ConstantID* id = gameObject->GetComponent<ConstantID>();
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

int Serializer::GetConstantID(engine::Transform* transform) {
    return transform ? GetConstantID(transform->gameObject(), true) : 0;
}

ConstantID* Serializer::returnConstantID(int constantID) {
    return ConstantID::GetComponent(constantID);
}

}  // namespace QV
