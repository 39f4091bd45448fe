#pragma once
// A set of dialogue options the player chooses from. Opening it makes it the input side's
// active conversation (the game shows the options: DialogOptions); choosing an option runs
// that option's list (a scene DialogueOption, an asset, or a named message to an object)
// after the conversation delay, and afterwards the conversation opens again, another one
// opens, or it ends. Opened by a conversation action, it hands control back to the calling
// list: when the conversation ends, or at once with the chosen option as the action's output.
// A timed conversation chooses its default option when its time runs out.
//
// Slots count the options that can be shown now (on, and linked items carried), from 0;
// forced choices count every option. IDs are the options' own identities.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/EventConnection.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "qv/actionlists/ActiveList.h"
#include "qv/speech/ButtonDialog.h"
#include "qv/speech/ITranslatable.h"
#include "qv/speech/QV_TextType.h"

namespace QV {

class ActionConversation;
class ActionList;
class ActionListAsset;
class MenuDialogList;

// Where every option of a conversation finds what it runs.
enum class InteractionSource { InScene = 0, AssetFile = 1, CustomScript = 2 };
QV_ENUM_TABLE(InteractionSource, {InteractionSource::InScene, "InScene"},
              {InteractionSource::AssetFile, "AssetFile"},
              {InteractionSource::CustomScript, "CustomScript"})

class Conversation : public engine::Behaviour, public ITranslatable {
public:
    InteractionSource interactionSource = InteractionSource::InScene;
    std::vector<ButtonDialog> options;
    // The index of the option chosen while the calling action overrides the options; -1
    // otherwise. The action reads it (and resets it) to pick its output.
    int lastOption = -1;
    // With exactly one showable option, play it at once.
    bool autoPlay = false;
    bool isTimed = false;
    float timer = 5.0f;
    // An index into options, chosen when the timer runs out.
    int defaultOption = 0;
    // Game-clock seconds when the timer started.
    float startTime = 0.0f;
    // The calling list, resumed at the conversation action with the chosen option.
    std::optional<ActiveList> overrideActiveList;
    // The calling list, resumed when the conversation ends.
    std::optional<ActiveList> onFinishActiveList;
    // The dialogue list that shows this conversation (set by the list when its menu turns on).
    engine::Ref<MenuDialogList> linkedDialogList;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    // ---- Opening and closing ----
    void Interact() { Interact(nullptr, nullptr); }
    void TurnOn() { Interact(); }
    void Interact(ActionList* actionList, ActionConversation* actionConversation);
    void TurnOff();
    // Showing its options or waiting for the chosen one; with includeResponses, also while an
    // option's list runs.
    bool IsActive(bool includeResponses) const;
    // The timer's fraction left, from 1 down to 0; 0 for a timer of 0 or less.
    float GetTimeRemaining() const;

    // ---- Choosing ----
    void RunOption(int slot, bool force = false);
    void RunOptionWithID(int ID, bool force = false);
    void RunDefault();
    void RunOption(ButtonDialog& _option);

    // ---- By slot ----
    bool SlotIsAvailable(int slot) const;
    int GetOptionID(int slot) const;
    std::string GetOptionName(int slot) const;
    CursorIconBase* GetOptionIcon(int slot);
    ButtonDialog* GetOption(int slot);
    bool OptionHasBeenChosen(int slot) const;

    // ---- By ID ----
    ButtonDialog* GetOptionWithID(int id);
    const ButtonDialog* GetOptionWithID(int id) const;
    std::string GetOptionNameWithID(int ID) const;
    CursorIconBase* GetOptionIconWithID(int ID);
    bool OptionWithIDHasBeenChosen(int ID) const;
    bool OptionWithIDIsActive(int ID) const;
    void UnmarkAsChosen(int ID);

    // ---- The whole list ----
    int GetNumEnabledOptions() const;
    int GetCount() const;
    bool AllOptionsBeenChosen(bool onlyEnabled) const;
    void UnmarkAllAsChosen();
    std::vector<int> GetIDArray() const;
    bool HasActionListOverride() const { return overrideActiveList.has_value(); }

    // ---- Changing options ----
    void TurnOptionOn(int id);
    void TurnOptionOff(int id);
    void SetOptionState(int id, bool flag, bool isLocked);
    void TurnAllOptionsOn(bool includingLocked);
    void RenameOption(int id, const std::string& newLabel, int newLineID);

    // The dialogue list showing this conversation.
    MenuDialogList* LinkedDialogList() const;
    void LinkedDialogList(MenuDialogList* dialogList);

    // Option labels, by option index.
    std::string GetTranslatableString(int index) const override;
    int GetTranslationID(int index) const override;
    QV_TextType GetTranslationType(int index) const;

    // Event handlers.
    void OnEndActionList(ActionList* actionList, ActionListAsset* actionListAsset, bool isSkipping);
    void OnEndConversation(Conversation* conversation);
    void OnFinishLoading(int saveID);

    // The built-in messages that actions and designers' events reach it by.
    engine::MessageTable GetMessageTable() const override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(interactionSource);
        QV_FIELD(options);
        QV_FIELD(autoPlay);
        QV_FIELD(isTimed);
        QV_FIELD(timer);
        QV_FIELD(defaultOption);
    }

private:
    // The option index a slot names (every option counts with force), or -1.
    int ConvertSlotToOption(int slot, bool force) const;
    int IndexOf(const ButtonDialog* option) const;
    void ChooseOption(int index, bool atOnce);
    // Turns the first option with that ID on or off, unless it is locked.
    void SwitchOption(int id, bool on);
    engine::Routine RunDefaultAfter(float seconds);
    void CancelDefault();
    // Resumes a list where a record left it.
    static void Resume(const ActiveList& record);
    std::string TranslatedLabel(const ButtonDialog& option) const;

    int runDefaultRoutine_ = 0;
    engine::ScopedConnection endListConnection_;
    engine::ScopedConnection endConversationConnection_;
    engine::ScopedConnection finishLoadingConnection_;
};

}  // namespace QV
