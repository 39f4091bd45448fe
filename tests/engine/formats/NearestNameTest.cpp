#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "engine/formats/NearestName.h"

namespace engine {
namespace {

TEST(NearestName, NamesALikelySlipAndNothingFarther) {
    const std::vector<std::string_view> known = {"faceType", "isPlayer", "stopLooking", "Angry",
                                                 "angry",    "name",     "ActionCharFace",
                                                 "ActionCharFaceDirection", "tag"};
    struct Case {
        std::string_view wanted;
        std::string_view nearest;
    };
    const Case cases[] = {
        {"faceTyp", "faceType"},          // a letter left out
        {"facetype", "faceType"},         // case only
        {"nmae", "name"},                 // two letters swapped
        {"isPlayr", "isPlayer"},
        {"stopLokking", "stopLooking"},   // a wrong letter
        {"ANGRY", "Angry"},               // of names that differ in case alone, the nearer one
        {"Angry", "angry"},               // a name never suggests itself
        {"ActionCharFce", "ActionCharFace"},
        {"ActionCharFaceDirectin", "ActionCharFaceDirection"},
        {"tg", "tag"},
        {"Overwrite", ""},                // nothing near
        {"x", ""},
        {"", ""},
        {"ActionCharFaceDirectionAndMore", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wanted);
        EXPECT_EQ(NearestName(c.wanted, known), c.nearest);
    }
    EXPECT_EQ(DidYouMean("nmae", known), "; did you mean 'name'?");
    EXPECT_EQ(DidYouMean("Overwrite", known), "");
    EXPECT_EQ(NearestName("name", {}), "");
}

}  // namespace
}  // namespace engine
