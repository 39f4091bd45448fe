#pragma once
// Save records as the binary record stream, written into a growable buffer whose whole
// contents (the stream and its zero padding) are given as Base64.

#include "qv/save/iFileFormatHandler.h"

namespace QV {

class FileFormatHandler_Binary : public iFileFormatHandler {
public:
    using iFileFormatHandler::SerializeObject;

    std::string GetSaveMethod() override { return "Binary"; }
    std::string GetSaveExtension() override { return ".save"; }
    std::string SerializeObject(const RecordCodec& codec, const void* dataObject) override;
    bool DeserializeObject(std::string_view dataString, const RecordCodec& codec, void* out,
                           std::string& error) override;
    std::string SerializeAllRoomData(const std::vector<SingleLevelData>& dataObjects) override;
    bool DeserializeAllRoomData(std::string_view dataString, std::vector<SingleLevelData>& out,
                                std::string& error) override;
};

}  // namespace QV
