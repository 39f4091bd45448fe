/*
 * Turns save records into JSON text and back, with the RecordCodec mapping the fields and
 * nlohmann::json handling the text. The scene list is not one JSON array: each scene is its own
 * text, so reading splits on the delimiter first and then parses each piece through
 * DeserializeObject.
 */
#include "qv/save/FileFormatHandler_Json.h"

#include "qv/save/RecordCodecOf.h"
#include "qv/save/SaveText.h"

namespace QV {

std::string FileFormatHandler_Json::SerializeObject(const RecordCodec& codec,
                                                    const void* dataObject) {
    return codec.writeJson(dataObject).dump();
}

bool FileFormatHandler_Json::DeserializeObject(std::string_view dataString,
                                               const RecordCodec& codec, void* out,
                                               std::string& error) {
    // The false argument turns exceptions off: malformed text comes back as a discarded value and
    // is reported through error.
    const nlohmann::json j = nlohmann::json::parse(dataString, nullptr, false);
    if (j.is_discarded()) {
        error = "the text is not JSON";
        return false;
    }
    return codec.readJson(j, out, error);
}

std::string FileFormatHandler_Json::SerializeAllRoomData(
    const std::vector<SingleLevelData>& dataObjects) {
    std::string out;
    for (std::size_t i = 0; i < dataObjects.size(); ++i) {
        // The delimiter goes only between records, so an empty list gives an empty string, which
        // DeserializeAllRoomData reads back as no scenes.
        if (i > 0) out += kRoomDelimiter;
        out += SerializeObject(dataObjects[i]);
    }
    return out;
}

bool FileFormatHandler_Json::DeserializeAllRoomData(std::string_view dataString,
                                                    std::vector<SingleLevelData>& out,
                                                    std::string& error) {
    out.clear();
    if (dataString.empty()) return true;
    for (std::string_view piece : SaveText::Split(dataString, kRoomDelimiter)) {
        SingleLevelData level;
        if (!DeserializeObject(piece, RecordCodec::Of<SingleLevelData>(), &level, error)) {
            return false;
        }
        out.push_back(std::move(level));
    }
    return true;
}

}  // namespace QV
