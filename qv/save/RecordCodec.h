#pragma once
// What the format handlers need to write and read one kind of save record without knowing
// its type: the binary record stream, the JSON form and the XML form, each both ways.
// RecordCodec::Of<T>() makes the table for a record class (or a list of them) once; it is
// defined in RecordCodecOf.h, the one header that brings the codecs themselves, so that a
// file that only passes a table along includes none of them.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace QV {

struct RecordCodec {
    // The stream followed by the zero padding of the writer's whole buffer.
    std::vector<std::uint8_t> (*writeBinary)(const void* record);
    bool (*readBinary)(std::span<const std::uint8_t> bytes, void* out, std::string& error);
    nlohmann::ordered_json (*writeJson)(const void* record);
    bool (*readJson)(const nlohmann::json& j, void* out, std::string& error);
    std::string (*writeXml)(const void* record);
    bool (*readXml)(std::string_view text, void* out, std::string& error);

    template <class T>
    static const RecordCodec& Of();
};

}  // namespace QV
