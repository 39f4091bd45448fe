#pragma once
// How save records become text and back. The default is the binary record stream in Base64
// (FileFormatHandler_Binary); JSON and XML forms can be installed instead.
//
// Writing never fails and touches nothing but the record, so it may run on the save thread.
// Reading reports why a text could not be read instead of logging it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "qv/save/RecordCodec.h"
#include "qv/save/SingleLevelData.h"

namespace QV {

class iFileFormatHandler {
public:
    virtual ~iFileFormatHandler() = default;

    // The name written before a main record ("Binary").
    virtual std::string GetSaveMethod() = 0;
    virtual std::string GetSaveExtension() = 0;
    virtual std::string SerializeObject(const RecordCodec& codec, const void* dataObject) = 0;
    virtual bool DeserializeObject(std::string_view dataString, const RecordCodec& codec, void* out,
                                   std::string& error) = 0;
    virtual std::string SerializeAllRoomData(const std::vector<SingleLevelData>& dataObjects) = 0;
    virtual bool DeserializeAllRoomData(std::string_view dataString,
                                        std::vector<SingleLevelData>& out, std::string& error) = 0;
    // A remembered component's record, of the class the caller asks for.
    virtual bool LoadScriptData(std::string_view dataString, const RecordCodec& codec, void* out,
                                std::string& error) {
        return DeserializeObject(dataString, codec, out, error);
    }

    template <class T>
    std::string SerializeObject(const T& dataObject) {
        return SerializeObject(RecordCodec::Of<T>(), &dataObject);
    }
};

}  // namespace QV
