// The saves list and the profiles list over the save system's found slots and the stored
// profiles: slot counts, the new-save slot (one rule for its label and its click), empty and
// fixed slots, scrolling, and what a click saves into or switches to.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "qv/core/StateHandler.h"
#include "qv/menus/Menu.h"
#include "qv/menus/elements/MenuProfilesList.h"
#include "qv/menus/elements/MenuSavesList.h"
#include "qv/save/Options.h"
#include "tests/qv/save/SaveFixture.h"

namespace QV {
namespace {

using Labels = std::vector<std::string>;

class SaveLists : public qvtest::SaveFixture {
protected:
    // Found slots with IDs 1 to count, labelled "Save <ID>".
    void Found(int count) {
        save->foundSaveFiles.clear();
        for (int id = 1; id <= count; ++id) {
            save->foundSaveFiles.emplace_back(id, 0, "Save " + std::to_string(id), "", nullptr, "");
        }
    }
    MenuSavesList* MakeList(QV_SaveListType type) {
        saves = std::make_unique<MenuSavesList>();
        saves->Declare();
        saves->saveListType = type;
        return saves.get();
    }
    Labels Shown() {
        saves->RecalculateSize(MenuSource::Quelvane);
        Labels out;
        for (int s = 0; s < saves->GetNumSlots(); ++s) out.push_back(saves->GetLabel(s, 0));
        return out;
    }
    // The ID the click's save went to, read from its Before event.
    std::string Click(int slot) {
        trace.clear();
        saves->ProcessClick(&menu, slot, MouseState::SingleClick);
        return trace.empty() ? "" : trace.front();
    }

    Menu menu;
    std::unique_ptr<MenuSavesList> saves;
};

TEST_F(SaveLists, ASaveListOffersANewSaveAfterTheSavesWhileThereIsRoom) {
    Start();
    MakeList(QV_SaveListType::Save);
    Found(3);
    EXPECT_EQ(Shown(), (Labels{"Save 1", "Save 2", "Save 3", "New save"}));
    Found(10);
    EXPECT_EQ(Shown().size(), 5u) << "no room for a new save";
    for (int i = 0; i < 8; ++i) saves->Shift(QV_ShiftInventory::ShiftNext, 1);
    EXPECT_EQ(saves->offset, 5);
    EXPECT_FALSE(saves->CanBeShifted(QV_ShiftInventory::ShiftNext));
}

// Seven saves in five slots: the new-save slot is the one after the last save, whatever the
// scroll, for its label and its click alike.
TEST_F(SaveLists, TheNewSaveSlotIsTheSameForItsLabelAndItsClick) {
    Start();
    MakeList(QV_SaveListType::Save);
    Found(7);
    EXPECT_EQ(Shown(), (Labels{"Save 1", "Save 2", "Save 3", "Save 4", "Save 5"}));
    EXPECT_EQ(Click(4), "save:before 5") << "slot 4 shows save 5, so it saves over it";
    Found(7);
    saves->offset = 3;
    EXPECT_EQ(Shown(), (Labels{"Save 4", "Save 5", "Save 6", "Save 7", "New save"}));
    EXPECT_EQ(Click(4), "save:before 8");
}

TEST_F(SaveLists, EmptySlotsStandForTheirIDsAndAFixedSaveMayBeNew) {
    Start();
    Found(0);
    save->foundSaveFiles.emplace_back(1, 0, "Kept", "", nullptr, "");
    save->foundSaveFiles.emplace_back(3, 0, "Later", "", nullptr, "");
    MakeList(QV_SaveListType::Load)->allowEmptySlots = true;
    saves->emptySlotText = "(empty)";
    EXPECT_EQ(Shown(), (Labels{"(empty)", "Kept", "(empty)", "Later", "(empty)"}));

    MakeList(QV_SaveListType::Save)->allowEmptySlots = true;
    EXPECT_EQ(Shown(), (Labels{"New save", "Kept", "New save", "Later", "New save"}));
    EXPECT_EQ(Click(2), "save:before 2");

    MakeList(QV_SaveListType::Load);
    saves->fixedOption = true;
    saves->optionToShow = 4;
    saves->hideIfNotValid = true;
    EXPECT_TRUE(Shown().empty());
    MakeList(QV_SaveListType::Save)->fixedOption = true;
    saves->optionToShow = 4;
    EXPECT_EQ(Shown(), (Labels{"New save"}));
}

TEST_F(SaveLists, AnOffsetBelowZeroComesBackToTheFirstSave) {
    Start();
    MakeList(QV_SaveListType::Save);
    Found(2);
    saves->offset = -2;
    EXPECT_EQ(Shown(), (Labels{"Save 1", "Save 2", "New save"}));
    EXPECT_EQ(saves->offset, 0);
}

TEST_F(SaveLists, AProfilesListWithoutTheActiveOneSwitchesToTheClickedProfile) {
    Start(R"(, "useProfiles": true)");
    Options* options = KickStarter::options();
    ASSERT_NE(options, nullptr);
    for (const char* name : {"Ann", "Bo", "Cy"}) options->CreateProfile(name);
    ASSERT_EQ(options->GetNumProfiles(), 4);
    const std::string active = options->GetProfileName();

    MenuProfilesList list;
    list.Declare();
    list.showActive = false;
    list.maxSlots = 2;
    list.RecalculateSize(MenuSource::Quelvane);
    EXPECT_EQ(list.GetNumSlots(), 2);
    for (int i = 0; i < 3; ++i) list.Shift(QV_ShiftInventory::ShiftNext, 1);
    EXPECT_EQ(list.offset, 1) << "three profiles listed";
    Labels shown = {list.GetLabel(0, 0), list.GetLabel(1, 0)};
    EXPECT_NE(shown[0], active);
    EXPECT_NE(shown[1], active);

    EXPECT_TRUE(list.ProcessClick(&menu, 1, MouseState::SingleClick));
    EXPECT_EQ(options->GetProfileName(), shown[1]);

    KickStarter::stateHandler()->EnforceCutsceneMode(true);
    EXPECT_FALSE(list.ProcessClick(&menu, 0, MouseState::SingleClick));
}

}  // namespace
}  // namespace QV
