#pragma once
// Puts the file-format handler to use: whole records with their method name, the records of
// remembered components, the options record, and the constant-ID lookups save records rely on.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/formats/NrbfResult.h"
#include "qv/core/ConstantID.h"
#include "qv/save/FileFormatHandler_Xml.h"
#include "qv/save/RecordCodecOf.h"
#include "qv/save/iFileFormatHandler.h"
#include "qv/save/records/OptionsData.h"

namespace engine {
class Transform;
}  // namespace engine

namespace QV {

class Paths;

class Serializer {
public:
    Serializer() = delete;

    // With no handler, the save system's format handler. The method name goes in front of a
    // non-empty text when asked.
    template <class T>
    static std::string SerializeObject(const T& dataObject, bool addMethodName,
                                       iFileFormatHandler* fileFormatHandler = nullptr);
    // An empty text gives nothing; a text that looks like XML is read as XML whatever the
    // handler; the handler's method name is taken off the front when there.
    template <class T>
    static engine::DecodeResult<T> DeserializeObject(
        std::string_view dataString, iFileFormatHandler* fileFormatHandler = nullptr);
    // A remembered component's record, without method name.
    template <class T>
    static std::string SaveScriptData(const T& dataObject) {
        return SerializeObject(dataObject, false, nullptr);
    }
    template <class T>
    static engine::DecodeResult<T> LoadScriptData(std::string_view dataString);

    // Through the options format handler; a record written in another format gives new
    // defaults. A text that does not decode is a failure with its reason.
    static engine::DecodeResult<OptionsData> DeserializeOptionsData(std::string_view dataString);

    // The object's constant ID, 0 without one (with a warning when asked).
    static int GetConstantID(const engine::GameObject* gameObject, bool reportMissing = true);
    static int GetConstantID(const engine::Transform* transform);

    // Components found by constant ID.
    template <class T>
    static T* returnComponent(int constantID);
    static ConstantID* returnConstantID(int constantID);
    // The T on the object whose ConstantID is constantID. Under a given root the root and its
    // children come first, inactive ones included: copies of one template share their
    // identities, so the copy at hand must win over the others; then the registered
    // identities. None for ID 0.
    template <class T>
    static T* GetGameObjectComponent(int constantID, const engine::GameObject* root = nullptr);

    // A path's nodes as "x:y:z" joined by "|", numbers in the shortest form that reads back.
    static std::string CreatePathData(const Paths* path);
    // Replaces the nodes with those of the text (a coordinate that does not read, is missing or
    // is not a finite number is 0; an empty entry adds no node); the path then moves vertically
    // and runs forward only, without pauses. None without a path or a text, the path untouched.
    static Paths* RestorePathData(Paths* path, const std::string& pathData);

    static bool LooksLikeXml(std::string_view text);

private:
    template <class T>
    static T* FindUnder(int constantID, const engine::GameObject& object);
    static std::shared_ptr<iFileFormatHandler> DefaultFormatHandler();
    static std::string_view WithoutMethodName(std::string_view text, iFileFormatHandler& handler);
};

template <class T>
std::string Serializer::SerializeObject(const T& dataObject, bool addMethodName,
                                        iFileFormatHandler* fileFormatHandler) {
    std::shared_ptr<iFileFormatHandler> fallback;
    if (!fileFormatHandler) {
        fallback = DefaultFormatHandler();
        fileFormatHandler = fallback.get();
    }
    std::string text = fileFormatHandler->SerializeObject(RecordCodec::Of<T>(), &dataObject);
    if (!text.empty() && addMethodName) text = fileFormatHandler->GetSaveMethod() + text;
    return text;
}

template <class T>
engine::DecodeResult<T> Serializer::DeserializeObject(std::string_view dataString,
                                                      iFileFormatHandler* fileFormatHandler) {
    if (dataString.empty()) return engine::DecodeResult<T>::Failure("the record text is empty");
    std::shared_ptr<iFileFormatHandler> fallback;
    FileFormatHandler_Xml xml;
    if (LooksLikeXml(dataString)) {
        fileFormatHandler = &xml;
    } else if (!fileFormatHandler) {
        fallback = DefaultFormatHandler();
        fileFormatHandler = fallback.get();
    }
    const std::string_view body = WithoutMethodName(dataString, *fileFormatHandler);
    T out{};
    std::string error;
    if (!fileFormatHandler->DeserializeObject(body, RecordCodec::Of<T>(), &out, error)) {
        return engine::DecodeResult<T>::Failure(error);
    }
    return out;
}

template <class T>
engine::DecodeResult<T> Serializer::LoadScriptData(std::string_view dataString) {
    std::shared_ptr<iFileFormatHandler> handler = DefaultFormatHandler();
    const std::string_view body = WithoutMethodName(dataString, *handler);
    T out{};
    std::string error;
    if (!handler->LoadScriptData(body, RecordCodec::Of<T>(), &out, error)) {
        return engine::DecodeResult<T>::Failure(error);
    }
    return out;
}

template <class T>
T* Serializer::returnComponent(int constantID) {
    return ConstantID::GetComponent<T>(constantID);
}

template <class T>
T* Serializer::FindUnder(int constantID, const engine::GameObject& object) {
    if (const auto* id = object.GetComponent<ConstantID>(); id && id->constantID == constantID) {
        if (T* found = object.GetComponent<T>()) return found;
    }
    for (const auto& child : object.children()) {
        if (T* found = FindUnder<T>(constantID, *child)) return found;
    }
    return nullptr;
}

template <class T>
T* Serializer::GetGameObjectComponent(int constantID, const engine::GameObject* root) {
    if (constantID == 0) return nullptr;
    if (root) {
        if (T* found = FindUnder<T>(constantID, *root)) return found;
    }
    return returnComponent<T>(constantID);
}

}  // namespace QV
