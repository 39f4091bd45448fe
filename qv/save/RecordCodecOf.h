#pragma once
// The definition of RecordCodec::Of<T>(): the binary record stream, the JSON form and the XML
// form of one record type. Included where a table is made for a type (the serialiser's
// templates, the format handlers), not where one is only passed along.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/formats/NrbfReader.h"
#include "engine/formats/NrbfWriter.h"
#include "qv/save/RecordCodec.h"
#include "qv/save/RecordJson.h"
#include "qv/save/RecordXml.h"

namespace QV {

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
