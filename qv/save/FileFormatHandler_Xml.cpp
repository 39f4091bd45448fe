/*
 * Reads and writes save records as XML through the RecordCodec. The scene list is one document for
 * the whole vector, so both list methods simply pass it through the single-object path.
 */
#include "qv/save/FileFormatHandler_Xml.h"

#include "qv/core/QVDebug.h"
#include "qv/save/RecordCodecOf.h"

namespace QV {

std::string FileFormatHandler_Xml::SerializeObject(const RecordCodec& codec,
                                                   const void* dataObject) {
    return codec.writeXml(dataObject);
}

bool FileFormatHandler_Xml::DeserializeObject(std::string_view dataString, const RecordCodec& codec,
                                              void* out, std::string& error) {
    if (codec.readXml(dataString, out, error)) return true;
    // The warning quotes at most the first 200 bytes, which keeps a large save from filling the
    // log; substr accepts shorter texts as they are. The caller still receives the reason in
    // error.
    QVDebug::LogWarning("Could not read XML data '" + std::string(dataString.substr(0, 200)) +
                        "': " + error);
    return false;
}

std::string FileFormatHandler_Xml::SerializeAllRoomData(
    const std::vector<SingleLevelData>& dataObjects) {
    return SerializeObject(dataObjects);
}

bool FileFormatHandler_Xml::DeserializeAllRoomData(std::string_view dataString,
                                                   std::vector<SingleLevelData>& out,
                                                   std::string& error) {
    return DeserializeObject(dataString, RecordCodec::Of<std::vector<SingleLevelData>>(), &out,
                             error);
}

}  // namespace QV
