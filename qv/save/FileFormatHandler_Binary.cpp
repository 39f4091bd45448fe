#include "qv/save/FileFormatHandler_Binary.h"

#include "engine/formats/Base64.h"
#include "qv/save/RecordCodecOf.h"

namespace QV {

namespace {

// The text without the whole quads of zero bytes ("AAAA") that end it: the writer's buffer
// pads its stream with zeros up to the buffer's size, and the stream ends before them, so
// they need not be decoded.
std::string_view WithoutZeroTail(std::string_view text) {
    std::size_t end = text.size();
    while (end >= 4 && text.compare(end - 4, 4, "AAAA") == 0) end -= 4;
    return text.substr(0, end);
}

}  // namespace

std::string FileFormatHandler_Binary::SerializeObject(const RecordCodec& codec,
                                                      const void* dataObject) {
    return engine::Base64::Encode(codec.writeBinary(dataObject));
}

bool FileFormatHandler_Binary::DeserializeObject(std::string_view dataString,
                                                 const RecordCodec& codec, void* out,
                                                 std::string& error) {
    auto bytes = engine::Base64::Decode(WithoutZeroTail(dataString));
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
