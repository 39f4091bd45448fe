#pragma once
// Save records as JSON text; the list of scene records as their texts joined by
// "|ROOMDELIMITER|".

#include "qv/save/iFileFormatHandler.h"

namespace QV {

class FileFormatHandler_Json : public iFileFormatHandler {
public:
    using iFileFormatHandler::SerializeObject;

    static constexpr std::string_view kRoomDelimiter = "|ROOMDELIMITER|";

    std::string GetSaveMethod() override { return "Json"; }
    std::string GetSaveExtension() override { return ".savj"; }
    std::string SerializeObject(const RecordCodec& codec, const void* dataObject) override;
    bool DeserializeObject(std::string_view dataString, const RecordCodec& codec, void* out,
                           std::string& error) override;
    std::string SerializeAllRoomData(const std::vector<SingleLevelData>& dataObjects) override;
    bool DeserializeAllRoomData(std::string_view dataString, std::vector<SingleLevelData>& out,
                                std::string& error) override;
};

}  // namespace QV
