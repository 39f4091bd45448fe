#pragma once
// A record as save text: Base64 of the whole growable buffer the reference serialiser
// leaves (the stream and its zero padding), and back.

#include <string>
#include <string_view>

#include "engine/formats/Base64.h"
#include "engine/formats/NrbfReader.h"
#include "engine/formats/NrbfWriter.h"

namespace engine {

class NrbfText {
public:
    template <class T>
    static std::string Write(const T& record, std::string_view libraryName = kNrbfLibraryName) {
        NrbfWriter writer(libraryName);
        return Base64::Encode(writer.WritePadded(record));
    }

    template <class T>
    static DecodeResult<T> Read(std::string_view base64, std::string_view libraryName = kNrbfLibraryName) {
        auto bytes = Base64::Decode(base64);
        if (!bytes) return DecodeResult<T>::Failure(bytes.error());
        NrbfReader reader(libraryName);
        return reader.Read<T>(*bytes);
    }
};

}  // namespace engine
