#pragma once
// What the format handlers need to write and read one kind of save record without knowing
// its type: the binary record stream, the JSON form and the XML form, each both ways.
// RecordCodec::Of<T>() makes the table for a record class (or a list of them) once.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/formats/NrbfReader.h"
#include "engine/formats/NrbfWriter.h"
#include "qv/save/RecordJson.h"
#include "qv/save/RecordXml.h"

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

template <class T>
const RecordCodec& RecordCodec::Of() {
    static const RecordCodec codec{
        [](const void* record) {
            // Kept per thread, as the reader is: a writer resolves each record type's names
            // and members once, and starts each stream with room for the last one.
            thread_local engine::NrbfWriter writer;
            return writer.WritePadded(*static_cast<const T*>(record));
        },
        [](std::span<const std::uint8_t> bytes, void* out, std::string& error) {
            // Kept per thread: a reader reuses its storage from one save file to the next.
            thread_local engine::NrbfReader reader;
            auto read = reader.Read<T>(bytes);
            if (!read) {
                error = read.error();
                return false;
            }
            *static_cast<T*>(out) = std::move(*read);
            return true;
        },
        [](const void* record) -> nlohmann::ordered_json {
            return RecordJson::Value(*static_cast<const T*>(record));
        },
        [](const nlohmann::json& j, void* out, std::string& error) {
            return RecordJson::ReadValue(j, *static_cast<T*>(out), error, "record");
        },
        [](const void* record) { return RecordXml::Write(*static_cast<const T*>(record)); },
        [](std::string_view text, void* out, std::string& error) {
            return RecordXml::Read(text, *static_cast<T*>(out), error);
        },
    };
    return codec;
}

}  // namespace QV
