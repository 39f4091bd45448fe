// The dialogue list element over a running conversation: paging with and without the scroll
// limit, index prefixes, fixed slots and fixed option IDs, and which clicks run an option.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "qv/menus/Menu.h"
#include "qv/menus/elements/MenuDialogList.h"
#include "tests/qv/speech/ConversationFixture.h"

namespace QV::speechtest {
namespace {

using Labels = std::vector<std::string>;

// Drives one dialogue list against a live conversation, without a real menu system around it.
// StartList builds the conversation as JSON and makes an unbound three-slot list, and Interact on
// the conversation then makes its options available. TurnOn hands the menu to the list and refills
// it, which is when slots and labels take their content. Shown reads those labels back, so a
// changed setting needs a Refill before it can be seen there. Clicks go straight to ProcessClick,
// and the speech log shows which option ran.
class DialogList : public ConversationFixture {
protected:
    // Chat with options 1 to `count`, shown by a list of three slots.
    void StartList(int count, const std::string& objects = "") {
        std::string options;
        for (int id = 1; id <= count; ++id) options += (id > 1 ? ", " : "") + Option(id);
        StartChat(options, "", objects);
        list = std::make_unique<MenuDialogList>();
        list->Declare();
        list->maxSlots = 3;
        menu = std::make_unique<Menu>();
    }
    void TurnOn() {
        list->OnMenuTurnOn(menu.get());
        Refill();
    }
    void Refill() { list->RecalculateSize(MenuSource::Quelvane); }
    Labels Shown() {
        Labels out;
        for (int s = 0; s < list->GetNumSlots(); ++s) out.push_back(list->GetLabel(s, 0));
        return out;
    }
    // Shifts one entry at a time and refills after each step, so every shift starts from an
    // up-to-date list. Asking for more steps than there are entries is allowed and shows where
    // scrolling stops.
    void ShiftNext(int times) {
        for (int i = 0; i < times; ++i) {
            list->Shift(QV_ShiftInventory::ShiftNext, 1);
            Refill();
        }
    }

    std::unique_ptr<MenuDialogList> list;
    std::unique_ptr<Menu> menu;
};

TEST_F(DialogList, PagesThroughSevenOptionsWithAndWithoutTheScrollLimit) {
    StartList(7);
    chat->Interact();
    TurnOn();
    EXPECT_EQ(chat->linkedDialogList.get(), list.get());
    EXPECT_EQ(Shown(), (Labels{"Option 1", "Option 2", "Option 3"}));
    EXPECT_FALSE(list->CanBeShifted(QV_ShiftInventory::ShiftPrevious));
    // Seven options in three slots leave 7 - 3 = 4 as the last offset, so the last two of the six
    // shifts change nothing.
    ShiftNext(6);
    EXPECT_EQ(list->offset, 4);
    EXPECT_EQ(Shown(), (Labels{"Option 5", "Option 6", "Option 7"}));
    EXPECT_FALSE(list->CanBeShifted(QV_ShiftInventory::ShiftNext));

    list->limitMaxScroll = false;
    list->offset = 0;
    Refill();
    EXPECT_EQ(list->optionReferences.size(), 9u) << "padded to whole pages";
    // Padding makes nine entries, so the last offset is 9 - 3 = 6 and the final page holds option
    // 7 and two blanks.
    ShiftNext(8);
    EXPECT_EQ(list->offset, 6) << "the last page starts at a whole page";
    EXPECT_EQ(Shown(), (Labels{"Option 7", "", ""}));
}

TEST_F(DialogList, IndexPrefixesCountGloballyOrFromTheFirstVisibleSlot) {
    StartList(4);
    chat->Interact();
    list->indexPrefixDisplay = IndexPrefixDisplay::GlobalOrder;
    TurnOn();
    // One shift puts option 2 in slot 0. Global order numbers it offset + slot + 1 = 2, while
    // display order ignores the offset and gives 1.
    ShiftNext(1);
    EXPECT_EQ(Shown(), (Labels{"2. Option 2", "3. Option 3", "4. Option 4"}));
    list->indexPrefixDisplay = IndexPrefixDisplay::DisplayOrder;
    Refill();
    EXPECT_EQ(Shown(), (Labels{"1. Option 2", "2. Option 3", "3. Option 4"}));
}

TEST_F(DialogList, FixedSlotsAndFixedOptionIDs) {
    StartList(3);
    // Switched off before Interact, option 2 leaves only options 1 and 3 able to show. The same
    // optionToShow of 2 then means option 3 as a position, but option 2 as an ID.
    chat->options[1].isOn = false;
    chat->Interact();
    list->elementSlotMapping = ElementSlotMapping::FixedSlotIndex;
    list->optionToShow = 2;
    TurnOn();
    EXPECT_EQ(Shown(), (Labels{"Option 3"})) << "the second option that can show";
    list->optionToShow = 3;
    Refill();
    EXPECT_EQ(list->GetNumSlots(), 0) << "only two options can show";

    list->elementSlotMapping = ElementSlotMapping::FixedOptionID;
    list->optionToShow = 2;
    Refill();
    EXPECT_EQ(list->GetNumSlots(), 0) << "option 2 is off";
    list->showWhenDisabled = true;
    Refill();
    EXPECT_EQ(Shown(), (Labels{"Option 2"}));
    Frames(1);
    EXPECT_TRUE(list->ProcessClick(menu.get(), 0, MouseState::SingleClick));
    Frames(5);
    EXPECT_NE(FrameOf("say R2"), -1) << "a click runs it anyway";
}

TEST_F(DialogList, OnlyClicksWhileOptionsShowRunTheBoundConversation) {
    StartList(3);
    Frames(1);
    TurnOn();
    EXPECT_FALSE(list->ProcessClick(menu.get(), 0, MouseState::SingleClick)) << "no options show";

    chat->Interact();
    TurnOn();
    Frames(1);
    EXPECT_FALSE(list->ProcessClick(menu.get(), 1, MouseState::RightClick));
    menu->menuSource = MenuSource::EngineUiPrefab;
    // Slot 1 at offset 0 is option 2, hence the "R2" line expected below. The same right click was
    // refused two lines earlier, so only the menu source makes the difference.
    EXPECT_TRUE(list->ProcessClick(menu.get(), 1, MouseState::RightClick)) << "any canvas click";
    Frames(5);
    EXPECT_NE(FrameOf("say R2"), -1);
}

TEST_F(DialogList, AnotherConversationScrollsBackToTheTopAndABoundOneTakesTheClicks) {
    StartList(4, R"({"name": "Other", "components": [{"type": "Conversation", "options": [)" +
                     Option(4) + "]}]}");
    Conversation* other = nullptr;
    // Both conversations are in the scene, so the one that is not the chat is the extra one.
    for (Conversation* c : engine::FindAll<Conversation>(false)) {
        if (c != chat) other = c;
    }
    ASSERT_NE(other, nullptr);
    // With the reset on restart switched off, a later return to offset 0 can only come from the
    // change of conversation.
    list->resetOffsetWhenRestart = false;
    chat->Interact();
    TurnOn();
    ShiftNext(1);
    TurnOn();
    EXPECT_EQ(list->offset, 1) << "the same conversation keeps its scroll";

    list->OverrideConversation(other);
    TurnOn();
    EXPECT_EQ(list->offset, 0);
    EXPECT_EQ(Shown(), (Labels{"Option 4"})) << "the bound conversation, not the open one";
    Frames(1);
    EXPECT_TRUE(list->ProcessClick(menu.get(), 0, MouseState::SingleClick));
    Frames(5);
    // The chat's own first slot would be option 1 at offset 0, so hearing R4 shows that the click
    // went to the bound conversation.
    EXPECT_NE(FrameOf("say R4"), -1);
}

}  // namespace
}  // namespace QV::speechtest
