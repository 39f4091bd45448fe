#pragma once
// Save records as XML documents in UTF-8. A text that cannot be read is logged as a warning
// with the text and the reason.

#include "qv/save/iFileFormatHandler.h"

namespace QV {

class FileFormatHandler_Xml : public iFileFormatHandler {
public:
    using iFileFormatHandler::SerializeObject;

    std::string GetSaveMethod() override { return "XML"; }
    std::string GetSaveExtension() override { return ".savx"; }
    std::string SerializeObject(const RecordCodec& codec, const void* dataObject) override;
    bool DeserializeObject(std::string_view dataString, const RecordCodec& codec, void* out,
                           std::string& error) override;
    std::string SerializeAllRoomData(const std::vector<SingleLevelData>& dataObjects) override;
    bool DeserializeAllRoomData(std::string_view dataString, std::vector<SingleLevelData>& out,
                                std::string& error) override;
};

}  // namespace QV
