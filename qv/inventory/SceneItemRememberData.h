#pragma once
// The saved state of a scene item's object that travels inside its stack: one save text per
// remembered component, with the component's constant ID, as the JSON
// {"allScriptData":[{"objectID":17,"data":"..."}]}.

#include <string>
#include <string_view>
#include <vector>

namespace QV {

class SceneItemRememberData {
public:
    struct ScriptData {
        int objectID = 0;
        std::string data;
    };

    std::vector<ScriptData> allScriptData;

    std::string ToJson() const;
    // No entries for text that is not such a record, or that nests deeper than a record can.
    static SceneItemRememberData FromJson(std::string_view text);
};

}  // namespace QV
