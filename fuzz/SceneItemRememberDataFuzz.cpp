// libFuzzer target for the remembered state a scene item keeps in its stack: any text must
// read as a record or as none, within bounded nesting, and a record must write a text that
// reads back to the same entries, never a crash.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "qv/inventory/SceneItemRememberData.h"

namespace {

bool SameEntries(const QV::SceneItemRememberData& a, const QV::SceneItemRememberData& b) {
    if (a.allScriptData.size() != b.allScriptData.size()) return false;
    for (size_t i = 0; i < a.allScriptData.size(); ++i) {
        if (a.allScriptData[i].objectID != b.allScriptData[i].objectID ||
            a.allScriptData[i].data != b.allScriptData[i].data) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const QV::SceneItemRememberData record = QV::SceneItemRememberData::FromJson(text);
    const QV::SceneItemRememberData again = QV::SceneItemRememberData::FromJson(record.ToJson());
    if (!SameEntries(record, again)) __builtin_trap();
    return 0;
}
