// libFuzzer target for the readers of save files: the file text (plain or compressed, the
// main record and the scene records), the variables text, the JSON and XML record forms, and
// LZF data.
// The first byte picks the reader. Any input must be refused or read, never crash; a record
// that reads is written and read again.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "qv/save/CompressionHelper.h"
#include "qv/save/FileFormatHandler_Json.h"
#include "qv/save/FileFormatHandler_Xml.h"
#include "qv/save/SaveSystem.h"
#include "qv/save/Serializer.h"
#include "qv/variables/GVar.h"

namespace {

std::vector<QV::GVar> Variables() {
    std::vector<QV::GVar> vars;
    for (int id = 0; id < 6; ++id) {
        QV::GVar var;
        var.id = id;
        var.type = static_cast<QV::VariableType>(id);
        vars.push_back(var);
    }
    return vars;
}

void Again(const QV::SaveData& data, QV::iFileFormatHandler* handler) {
    const std::string text = QV::Serializer::SerializeObject(data, true, handler);
    (void)QV::Serializer::DeserializeObject<QV::SaveData>(text, handler);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 5) {
        case 0: {
            auto plain = QV::SaveSystem::UncompressedText(text);
            if (!plain) return 0;
            if (auto main = QV::SaveSystem::ExtractMainData(*plain)) Again(*main, nullptr);
            QV::SaveSystem::ExtractSceneData(*plain);
            break;
        }
        case 1: {
            std::vector<QV::GVar> vars = Variables();
            QV::SaveSystem::UnloadVariablesData(text, true, &vars, false);
            QV::SaveSystem::CreateVariablesData(vars, false, QV::VariableLocation::Local);
            break;
        }
        case 2: {
            QV::FileFormatHandler_Json json;
            if (auto main = QV::Serializer::DeserializeObject<QV::SaveData>(text, &json))
                Again(*main, &json);
            break;
        }
        case 3: {
            const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
            (void)QV::CompressionHelper::Decompress(
                std::span<const std::uint8_t>(bytes, text.size()));
            break;
        }
        default: {
            QV::FileFormatHandler_Xml xml;
            if (auto main = QV::Serializer::DeserializeObject<QV::SaveData>(text, &xml))
                Again(*main, &xml);
            break;
        }
    }
    return 0;
}
