// Sprite direction sets, the sprite angle from the facing, and the direction save texts.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Transform.h"
#include "qv/characters/NPC.h"
#include "qv/characters/SpriteDirectionData.h"
#include "tests/qv/characters/CharacterFixture.h"

namespace QV {
namespace {

// Pairs a direction suffix with its angle in degrees. An entry's index in kSaveOrder is also its
// bit in a FromMask mask and its place in the save text, so the three orders must stay the same.
struct Fixed {
    const char* suffix;
    float angle;
};
// In the save text's order: D, L, R, U, DL, UL, UR, DR.
constexpr Fixed kSaveOrder[] = {{"D", 0},   {"L", 90},   {"R", 270},  {"U", 180},
                                {"DL", 45}, {"UL", 135}, {"UR", 225}, {"DR", 315}};

// Gives the shorter way round the circle. fmod keeps the sign of a - b, so fabs comes after it;
// 350 against 0 gives 350, and the smaller of 350 and 10 is 10.
float CircleDistance(float a, float b) {
    const float d = std::fabs(std::fmod(a - b, 360.0f));
    return std::min(d, 360.0f - d);
}

// Overwrites all eight flags of a four-way set, passing bit i as argument i. Mask 0b01100100 has
// bits 2, 5 and 6 set, which are R, UL and UR.
SpriteDirectionData FromMask(int mask) {
    SpriteDirectionData data(true, false);
    auto on = [mask](int i) { return (mask & (1 << i)) != 0; };
    data.SetDirections(on(0), on(1), on(2), on(3), on(4), on(5), on(6), on(7));
    return data;
}

TEST(SpriteDirections, EveryFlagSetGivesTheNearestDirection) {
    // Starts at 1 because the empty set has no nearest direction: nearest would still be null when
    // its suffix is read.
    for (int mask = 1; mask < 256; ++mask) {
        const SpriteDirectionData data = FromMask(mask);
        // A twentieth of a degree off every boundary (they all fall on whole or half degrees).
        for (int step = -100; step < 3700; ++step) {
            // Runs from -9.95 to 369.95, so angles below 0 and above 360 are tried as well as a
            // full turn.
            const float angle = 0.05f + 0.1f * static_cast<float>(step);
            const Fixed* nearest = nullptr;
            for (int i = 0; i < 8; ++i) {
                if ((mask & (1 << i)) == 0) continue;
                if (!nearest || CircleDistance(angle, kSaveOrder[i].angle) <
                                    CircleDistance(angle, nearest->angle)) {
                    nearest = &kSaveOrder[i];
                }
            }
            ASSERT_EQ(data.GetDirectionalSuffix(angle), nearest->suffix)
                << "set " << data.SaveData() << " at " << angle;
        }
    }
    // Just past 360 with {UL, UR, R}: R is 100 degrees away, UL 135.
    EXPECT_EQ(FromMask(0b01100100).GetDirectionalSuffix(10.0f), "R");
    // With no directions to choose from, the suffix is empty at a given angle.
    EXPECT_EQ(SpriteDirectionData(false, false).GetDirectionalSuffix(10.0f), "");
}

TEST(SpriteDirections, KindsListTheirRangesAndBoundariesGoAnticlockwise) {
    const SpriteDirectionData four(true, false);
    ASSERT_EQ(four.spriteDirections.size(), 4u);
    // Entries are listed by rising angle, D, L, U, R, unlike the save text's D, L, R, U. Each
    // maxAngle is the upper end of its range, halfway to the next direction.
    const float fourMax[] = {45, 135, 225, 315};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(four.spriteDirections[i].maxAngle, fourMax[i]);
    // A boundary belongs to the range below it: 45 is still D and 46 is L. Angles past the last
    // maximum, 315, wrap to D, and angles outside one turn are brought into it first: -10 counts
    // as 350 and 725 as 5.
    const struct {
        float angle;
        const char* suffix;
    } cases[] = {{350, "D"}, {300, "R"}, {46, "L"},  {45, "D"},
                 {315, "R"}, {360, "D"}, {-10, "D"}, {725, "D"}};
    for (const auto& c : cases) EXPECT_EQ(four.GetDirectionalSuffix(c.angle), c.suffix) << c.angle;

    const SpriteDirectionData eight(true, true);
    ASSERT_EQ(eight.spriteDirections.size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
        // Eight directions lie 45 degrees apart, so the ranges end at 22.5, 67.5 and so on up to
        // 337.5, past which D begins again.
        EXPECT_EQ(eight.spriteDirections[i].maxAngle, 22.5f + 45.0f * static_cast<float>(i));
    }
    EXPECT_EQ(eight.GetDirectionalSuffix(22.5f), "D");
    // Diagonals only extend the four main directions; asked for alone, they list nothing.
    EXPECT_EQ(SpriteDirectionData(false, true).spriteDirections.size(), 0u);
}

TEST(SpriteDirections, SaveTextsAreEightFlagsAndOtherLengthsAreIgnored) {
    EXPECT_EQ(SpriteDirectionData(true, false).SaveData(), "11110000");
    EXPECT_EQ(SpriteDirectionData(true, true).SaveData(), "11111111");
    SpriteDirectionData data(true, true);
    // Loading replaces the flags and works out the kind from them, so a set made with eight
    // directions becomes Four.
    data.LoadData("11110000");
    EXPECT_EQ(data.directions, SpriteDirectionData::Directions::Four);
    data.LoadData("10000000");
    EXPECT_EQ(data.directions, SpriteDirectionData::Directions::Custom);
    ASSERT_EQ(data.spriteDirections.size(), 1u);
    // 200 is closest to U in a full set, but D is the only direction here and so takes the whole
    // circle.
    EXPECT_EQ(data.GetDirectionalSuffix(200.0f), "D");
    // Texts of seven, nine and no characters leave the flags from the last good load in place.
    for (const char* bad : {"1111000", "111100001", ""}) {
        data.LoadData(bad);
        EXPECT_EQ(data.SaveData(), "10000000") << bad;
    }
    // Eight zeros have the right length, so this does clear the set.
    data.LoadData("00000000");
    EXPECT_EQ(data.directions, SpriteDirectionData::Directions::None);
    // A copy takes the kind and flags and lists them afresh.
    const SpriteDirectionData copy = SpriteDirectionData::CopyOf(FromMask(0b00010001));
    // The mask is read from its right end and the text from its left: bits 0 and 4 become
    // characters 0 and 4, D and DL.
    EXPECT_EQ(copy.SaveData(), "10001000");
    EXPECT_EQ(copy.spriteDirections.size(), 2u);
    EXPECT_TRUE(copy.IsUpgraded());
}

class SpriteFacing : public qvtest::CharacterFixture {
protected:
    // Builds an NPC whose sprite child is found by id 2. The extra text is spliced in after the
    // spriteChild field, so it must be empty or start with a comma.
    NPC* Walker(const std::string& extra = "") {
        Start(
            R"({"name": "Walker", "components": [{"type": "NPC", "spriteChild": {"object": 2})" +
                extra +
                R"(}], "children": [{"name": "Body", "id": 2, "components": [{"type": "SpriteRenderer"}]}]})",
            k2DSettings, R"(, "rotationsAffectedByVerticalReduction": false)");
        return Get<NPC>("Walker");
    }
};

TEST_F(SpriteFacing, TheFourAxisFacingsGiveTheirAnglesAndDirections) {
    // Kept upright, so the facing is exactly the one given.
    NPC* npc = Walker(R"(, "doDiagonals": true, "turn2DCharactersIn3DSpace": false)");
    // Gives the diagonal facing unit length, as 0.5 + 0.5 = 1.
    const float h = std::sqrt(0.5f);
    // The angle is 0 towards -z and grows through -x and +z to 270 at +x.
    const struct {
        engine::Vector3 forward;
        float angle;
        const char* direction;
    } cases[] = {{{0, 0, -1}, 0, "D"},
                 {{-1, 0, 0}, 90, "L"},
                 {{0, 0, 1}, 180, "U"},
                 {{1, 0, 0}, 270, "R"},
                 {{-h, 0, -h}, 45, "DL"}};
    for (const auto& c : cases) {
        // Setting the field alone updates nothing; the angle and direction are worked out during
        // the next step.
        npc->actualForward = c.forward;
        game.Step();
        EXPECT_NEAR(npc->spriteAngle, c.angle, 1e-3f) << c.direction;
        EXPECT_EQ(npc->spriteDirection, c.direction);
    }
    // Snapping rounds the angle the animators read; the direction comes from the raw angle.
    npc->angleSnapping = AngleSnapping::NinetyDegrees;
    // This facing is about 48 degrees. Snapped to steps of 90 it becomes 90, while the raw angle
    // lies within DL's 22.5 to 67.5. Both results are read without a step in between.
    npc->SetLookDirection({-1, 0, -0.9f}, true);
    EXPECT_EQ(npc->spriteAngle, 90.0f);
    EXPECT_EQ(npc->spriteDirection, "DL");
}

TEST_F(SpriteFacing, MirroredDirectionsShowTheOtherSideAndSaveTheirOwn) {
    NPC* npc = Walker(R"(, "doDiagonals": true, "frameFlipping": "LeftMirrorsRight")");
    npc->SetLookDirection({-1, 0, 0}, true);
    EXPECT_EQ(npc->spriteDirection, "R");
    EXPECT_TRUE(npc->flipFrames);
    // Passing true gives the direction before mirroring.
    EXPECT_EQ(npc->GetSpriteDirectionSuffix(true), "L");
    EXPECT_EQ(npc->GetSpriteDirectionToSave(), "R");  // free, not locked
    // The flip reaches the sprite child's scale during a step, as a negative x.
    game.Step();
    EXPECT_LT(Object("Body")->transform()->localScale().x, 0.0f);

    // Setting a direction locks it. The mirrored DR is shown, but the save text keeps the DL that
    // was set.
    npc->SetSpriteDirection(CharDirection::DownLeft);
    EXPECT_TRUE(npc->lockDirection);
    EXPECT_EQ(npc->spriteDirection, "DR");
    EXPECT_EQ(npc->GetSpriteDirectionToSave(), "DL");
    // A locked direction stays whatever the facing.
    npc->SetLookDirection({1, 0, 0}, true);
    EXPECT_EQ(npc->spriteDirection, "DR");

    // This numbering differs from the save text's order: DR, UL and UR are 5, 6 and 7 here, but
    // UL, UR and DR there. The two can't be swapped.
    const struct {
        CharDirection direction;
        int number;
    } numbers[] = {{CharDirection::Down, 0},     {CharDirection::Left, 1},
                   {CharDirection::Right, 2},    {CharDirection::Up, 3},
                   {CharDirection::DownLeft, 4}, {CharDirection::DownRight, 5},
                   {CharDirection::UpLeft, 6},   {CharDirection::UpRight, 7}};
    // Mirroring is switched off so that the left directions are read as themselves and not as the
    // right ones shown in their place.
    npc->frameFlipping = QV_2DFrameFlipping::None;
    for (const auto& n : numbers) {
        npc->SetSpriteDirection(n.direction);
        EXPECT_EQ(npc->GetSpriteDirectionInt(), n.number);
    }
}

}  // namespace
}  // namespace QV
