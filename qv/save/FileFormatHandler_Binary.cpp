#include "qv/save/FileFormatHandler_Binary.h"

#include "engine/formats/Base64.h"

namespace QV {

std::string FileFormatHandler_Binary::SerializeObject(const RecordCodec& codec,
                                                      const void* dataObject) {
    return engine::Base64::Encode(codec.writeBinary(dataObject));
}

bool FileFormatHandler_Binary::DeserializeObject(std::string_view dataString,
                                                 const RecordCodec& codec, void* out,
                                                 std::string& error) {
    auto bytes = engine::Base64::Decode(dataString);
    if (!bytes) {
        error = bytes.error();
        return false;
    }
    return codec.readBinary(*bytes, out, error);
}

std::string FileFormatHandler_Binary::SerializeAllRoomData(
    const std::vector<SingleLevelData>& dataObjects) {
    return SerializeObject(dataObjects);
}

bool FileFormatHandler_Binary::DeserializeAllRoomData(std::string_view dataString,
                                                      std::vector<SingleLevelData>& out,
                                                      std::string& error) {
    return DeserializeObject(dataString, RecordCodec::Of<std::vector<SingleLevelData>>(), &out,
                             error);
}

}  // namespace QV
