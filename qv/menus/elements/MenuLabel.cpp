/*
 * Picks a text by label type and shows it through a canvas text component or the framework's own
 * drawing. The text moves in stages: ComposeText fills candidate_, UpdateLabelText accepts it into
 * newLabel, and ConvertTokensInto turns that into displayedText_, which both ways of drawing use.
 * PreDisplay drives these stages and has to run before Display, which only draws what is already
 * there. Speech labels either follow the latest line of the dialog or hold a line pinned by
 * SetSpeech, and a canvas may show such a line only as far as it has scrolled.
 */
#include "qv/menus/elements/MenuLabel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/gui/GUI.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "qv/control/PlayerInput.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QuelGame.h"
#include "qv/inventory/Container.h"
#include "qv/inventory/Document.h"
#include "qv/inventory/InvInstance.h"
#include "qv/inventory/InvVar.h"
#include "qv/inventory/ObjectiveInstance.h"
#include "qv/inventory/RuntimeDocuments.h"
#include "qv/inventory/RuntimeInventory.h"
#include "qv/inventory/RuntimeObjectives.h"
#include "qv/menus/Menu.h"
#include "qv/menus/PlayerMenus.h"
#include "qv/save/Options.h"
#include "qv/speech/Dialog.h"
#include "qv/speech/RuntimeLanguages.h"
#include "qv/speech/Speech.h"
#include "qv/speech/SpeechManager.h"
#include "qv/variables/GVar.h"
#include "qv/variables/GlobalVariables.h"

namespace QV {

namespace {

// Characters of UTF-8 text, rich-text tags left out.
int VisibleCharacters(const std::string& text) {
    int count = 0;
    bool inTag = false;
    for (unsigned char c : text) {
        if (c == '<') inTag = true;
        // UTF-8 continuation bytes have the form 10xxxxxx, so skipping them counts characters
        // instead of bytes. In "<b>é</b>" the first byte of é counts, its second byte (0xA9) does
        // not, and the tags are passed over, which gives 1.
        if (!inTag && (c & 0xC0) != 0x80) ++count;
        // The tag ends only after the count above, so the closing '>' is not counted either.
        if (c == '>') inTag = false;
    }
    return count;
}

}  // namespace

MenuLabel::MenuLabel() {
    isClickable = false;
}

void MenuLabel::Declare() {
    MenuElement::Declare();
    label = "Label";
    isVisible = true;
    isClickable = false;
    numSlots = 1;
    anchor = engine::TextAnchor::MiddleCenter;
    labelType = QV_LabelType::Normal;
}

std::unique_ptr<MenuElement> MenuLabel::DuplicateSelf(bool fromEditor, bool ignoreEngineUI) {
    return DuplicateKind(*this, fromEditor, ignoreEngineUI);
}

// A copy shares the source's text component unless ignoreEngineUI is set, but it never takes over
// the source's run-time text or speech.
void MenuLabel::Copy(const MenuElement& source, bool /*fromEditor*/, bool ignoreEngineUI) {
    CopyKind<MenuLabel>(source);
    if (const auto* other = dynamic_cast<const MenuLabel*>(&source); other && !ignoreEngineUI) {
        uiText = other->uiText;
    }
    // With newLabel empty, the first text composed for the copy that isn't empty counts as a
    // change and goes through the whole update.
    newLabel.clear();
    displayedText_.clear();
    speech = nullptr;
    isDuppingSpeech = false;
    speechGone_ = false;
}

void MenuLabel::LoadEngineUI(Menu* /*menu*/, engine::Canvas* canvas, bool /*addEventListeners*/) {
    uiText = LinkUIElement<engine::Text>(canvas);
}

engine::RectTransform* MenuLabel::GetRectTransform(int /*slot*/) {
    return uiText ? uiText->GetComponent<engine::RectTransform>() : nullptr;
}

// Pins this label to one line: isDuppingSpeech keeps UpdateSpeechLink from replacing it with the
// dialog's latest. A null line sets speechGone_, and ComposeText then leaves the text alone. The
// label doesn't own the line, so the pointer has to stay valid until it is replaced or cleared.
void MenuLabel::SetSpeech(Speech* line) {
    isDuppingSpeech = true;
    speech = line;
    speechGone_ = line == nullptr;
}

// Ends the pinning, so the label follows the dialog again. Emptying newLabel makes the next line
// count as new even if its text equals the last one.
void MenuLabel::ClearSpeech() {
    if (!isDuppingSpeech && !speech) {
        if (IsSpeechLabel()) newLabel.clear();
        return;
    }
    isDuppingSpeech = false;
    speech = nullptr;
    speechGone_ = false;
    if (IsSpeechLabel()) newLabel.clear();
}

// Looks the line up afresh on each call, so an unpinned label doesn't hold on to a pointer from an
// earlier update. Without a dialog the link becomes null.
void MenuLabel::UpdateSpeechLink() {
    if (isDuppingSpeech) return;
    Dialog* dialog = KickStarter::dialog();
    speech = dialog ? dialog->GetLatestSpeech(parentMenu) : nullptr;
}

void MenuLabel::ComposeSpeechText(int languageNumber) {
    UpdateSpeechLink();
    if (!speech) {
        const SpeechManager* settings = KickStarter::speechManager();
        // candidate_ still holds the text composed last, so leaving it untouched is what keeps the
        // old line on screen. Without a speech manager it is cleared.
        if (!(settings && settings->keepTextInBuffer)) candidate_.clear();
        return;
    }
    if (labelType == QV_LabelType::DialogueLine) {
        candidate_.assign(speech->displayText);
    } else {
        candidate_ = speech->GetSpeaker(languageNumber);
    }
    // Display reads this colour later. It keeps its last value while there is no line, so text
    // kept in the buffer keeps its colour too.
    if (useCharacterColour) speechColour = speech->GetColour();
}

void MenuLabel::ComposeInventoryProperty(int languageNumber) {
    const RuntimeInventory* inventory = KickStarter::runtimeInventory();
    // Sharing ownership here keeps the item alive while the raw pointer is used below, and it
    // stays null if there is no inventory.
    std::shared_ptr<InvInstance> item;
    switch (inventoryPropertyType) {
        case InventoryPropertyType::SelectedItem:
            if (inventory) item = inventory->selectedInstance;
            break;
        case InventoryPropertyType::LastClickedItem:
            if (inventory) item = inventory->lastClickedInstance;
            break;
        case InventoryPropertyType::MouseOverItem:
            if (inventory) item = inventory->hoverInstance;
            break;
        // The item set through OverrideInventoryInstance is used even when no run-time inventory
        // exists.
        case InventoryPropertyType::CustomScript:
            item = overrideInventoryInstance;
            break;
    }
    candidate_ = GetPropertyDisplayValue(languageNumber, item.get());
}

std::string MenuLabel::GetPropertyDisplayValue(int languageNumber, InvInstance* invInstance) const {
    if (!InvInstance::IsValid(invInstance)) return {};
    const InvVar* property = invInstance->GetProperty(itemPropertyID);
    if (!property) return {};
    // The stack size is passed as a multiplier: a stack of 3 passes 3 with multiplyByItemCount and
    // 1 without it.
    return property->GetDisplayValue(languageNumber, multiplyByItemCount ? invInstance->count : 1);
}

const QV::Document* MenuLabel::Document() const {
    const RuntimeDocuments* documents = KickStarter::runtimeDocuments();
    return documents ? documents->ActiveDocument() : nullptr;
}

void MenuLabel::ComposeObjectiveText(int languageNumber) {
    const RuntimeObjectives* objectives = KickStarter::runtimeObjectives();
    const ObjectiveInstance* selected = objectives ? objectives->SelectedObjective() : nullptr;
    const QV::Objective* objective = selected ? selected->Objective() : nullptr;
    // A non-null objective also proves that selected is non-null, so the code below may use
    // selected without another test.
    if (!objective) {
        candidate_.clear();
        return;
    }
    // The state may be null even with an objective selected. The three state labels then become
    // empty, while title and description don't depend on it.
    const ObjectiveState* state = selected->CurrentState();
    switch (selectedObjectiveLabelType) {
        case SelectedObjectiveLabelType::Title:
            candidate_ = objective->GetTitle(languageNumber);
            return;
        case SelectedObjectiveLabelType::Description:
            candidate_ = objective->GetDescription(languageNumber);
            return;
        case SelectedObjectiveLabelType::StateLabel:
            candidate_ = state ? state->GetLabel(languageNumber) : std::string();
            return;
        case SelectedObjectiveLabelType::StateDescription:
            candidate_ = state ? state->GetDescription(languageNumber) : std::string();
            return;
        case SelectedObjectiveLabelType::StateType:
            candidate_ = state ? state->GetStateTypeText(languageNumber) : std::string();
            return;
    }
}

// True means candidate_ holds the answer, which may well be empty. False means there is nothing to
// apply, and UpdateLabelText then keeps the text shown so far.
bool MenuLabel::ComposeText(int languageNumber) {
    switch (labelType) {
        case QV_LabelType::Normal:
            candidate_.assign(TranslateLabel(languageNumber));
            return true;
        case QV_LabelType::Hotspot:
            // A menu that appears on interaction has its own hotspot label data. Other menus use
            // the label that PlayerMenus holds for all of them.
            if (parentMenu && parentMenu->appearType == AppearType::OnInteraction) {
                candidate_.assign(parentMenu->hotspotLabelData.HotspotLabel());
            } else if (const PlayerMenus* menus = KickStarter::playerMenus()) {
                candidate_.assign(menus->GetHotspotLabel());
            } else {
                candidate_.clear();
            }
            return true;
        case QV_LabelType::DialogueLine:
        case QV_LabelType::DialogueSpeaker:
            // This test comes before composing, because ComposeSpeechText would find a null line
            // and could clear the text that is meant to stay.
            if (speechGone_) return false;
            ComposeSpeechText(languageNumber);
            return true;
        case QV_LabelType::GlobalVariable: {
            if (GVar* variable = GlobalVariables::GetVariable(variableID)) {
                candidate_ = variable->GetValue(languageNumber);
                return true;
            }
            // Remembers the ID so that a missing variable isn't logged on each update: with ID 7
            // missing, the first pass warns and later ones stay silent until variableID changes to
            // another missing one.
            if (warnedVariableID_ != variableID) {
                warnedVariableID_ = variableID;
                QVDebug::LogWarning("Label element '" + title +
                                    "' cannot display Global Variable " +
                                    std::to_string(variableID) + " as it does not exist!");
            }
            return false;
        }
        case QV_LabelType::InventoryProperty:
            ComposeInventoryProperty(languageNumber);
            return true;
        case QV_LabelType::ActiveContainer: {
            const PlayerInput* input = KickStarter::playerInput();
            const Container* container = input ? input->activeContainer.get() : nullptr;
            if (container) {
                candidate_.assign(container->label);
            } else {
                candidate_.clear();
            }
            return true;
        }
        case QV_LabelType::ActiveSaveProfile: {
            const Options* options = KickStarter::options();
            candidate_ = options ? options->GetProfileName() : std::string();
            return true;
        }
        case QV_LabelType::DocumentTitle: {
            const QV::Document* document = Document();
            candidate_ = document ? document->GetTitleText(languageNumber) : std::string();
            return true;
        }
        case QV_LabelType::SelectedObjective:
            ComposeObjectiveText(languageNumber);
            return true;
    }
    // Reached only if labelType holds a value outside the enumeration.
    return false;
}

void MenuLabel::UpdateLabelText(int languageNumber) {
    if (!ComposeText(languageNumber)) return;
    // An empty result normally leaves the last text standing. It is let through with
    // updateIfEmpty, and for speech labels, which have to go blank when the line ends.
    if (candidate_.empty() && !updateIfEmpty && !IsSpeechLabel()) return;
    // Compares the texts before token replacement, so the menu isn't recalculated just because the
    // value behind a token changed.
    if (candidate_ == newLabel) return;
    newLabel.assign(candidate_);
    ConvertTokensInto(newLabel, languageNumber, displayedText_);
    // Comes after the conversion because AutoSize measures displayedText_. Only an automatically
    // sized menu drawn by the framework needs the new size.
    if (sizeType == QV_SizeType::Automatic && parentMenu &&
        parentMenu->menuSource == MenuSource::Quelvane) {
        parentMenu->Recalculate();
    }
}

void MenuLabel::PreDisplay(int /*slot*/, int languageNumber, bool /*isActive*/) {
    if (engine::Host::Current()) UpdateLabelText(languageNumber);
    // Converts again even if newLabel stayed the same, since the value behind a token can change
    // in the meantime. Outside a running host this is the only conversion done here.
    ConvertTokensInto(newLabel, languageNumber, displayedText_);
    ShowOnCanvas();
}

void MenuLabel::ShowOnCanvas() {
    engine::Text* text = uiText.get();
    if (!text) return;
    UpdateUIElement(text);
    const bool scrolls = hideScrollingCharacters && labelType == QV_LabelType::DialogueLine &&
                         speech && !speechGone_;
    if (scrolls) {
        const RuntimeLanguages* languages = KickStarter::runtimeLanguages();
        // Right-to-left text can't be revealed this way, so it warns once per label and falls
        // through to the plain path at the end, which sets displayedText_.
        if (languages && languages->LanguageReadsRightToLeft(Options::GetLanguage())) {
            if (!warnedRightToLeft_) {
                warnedRightToLeft_ = true;
                QVDebug::LogWarning("Label element '" + title +
                                    "' cannot hide scrolling characters, as the typewriter "
                                    "effect cannot be used for right-to-left speech text.");
            }
        } else {
            // The component gets the whole line, and the part scrolled in so far only sets the
            // limit. If displayText is "<b>Hi" and the full text "<b>Hi</b> you", the limit is 2.
            // This path takes the speech text directly, not displayedText_.
            if (text->text != speech->FullText()) text->text = speech->FullText();
            text->maxVisibleCharacters = VisibleCharacters(speech->displayText);
            return;
        }
    }
    if (text->text != displayedText_) text->text = displayedText_;
    // Lifts a limit that the scrolling path may have set earlier, which would otherwise cut off
    // this text.
    text->maxVisibleCharacters = -1;
}

void MenuLabel::Display(const engine::GUIStyle& textStyle, int slot, float zoom, bool isActive) {
    MenuElement::Display(textStyle, slot, zoom, isActive);
    const engine::Rect r = ZoomRect(GetSlotRectRelative(slot), zoom);
    // The menu's style serves as it is unless this label asks for more.
    const bool coloured = useCharacterColour && IsSpeechLabel();
    // The style is copied only if something has to change, which leaves the caller's style
    // untouched for the menu's other elements.
    const bool own = anchor != textStyle.alignment || zoom < 1.0f || coloured;
    engine::GUIStyle adjusted;
    if (own) {
        adjusted = textStyle;
        adjusted.alignment = anchor;
        // Fonts only shrink with the zoom and are cut to whole sizes: 15 at zoom 0.5 becomes 7. A
        // zoom above 1 leaves the size alone.
        if (zoom < 1.0f)
            adjusted.fontSize = static_cast<int>(static_cast<float>(adjusted.fontSize) * zoom);
        if (coloured) adjusted.normal.textColor = speechColour;
    }
    const engine::GUIStyle& style = own ? adjusted : textStyle;
    if (textEffects != TextEffects::None) {
        QuelGame::DrawTextEffect(r, displayedText_, style, effectColour, style.normal.textColor,
                                 outlineSize, textEffects);
    } else {
        engine::GUI::Label(r, displayedText_, style);
    }
}

// Returns the text of the last update whatever the arguments, so it is empty until PreDisplay or
// UpdateLabelText has filled it.
std::string MenuLabel::GetLabel(int /*slot*/, int /*languageNumber*/) {
    return displayedText_;
}

// Dropping cachedLabel keeps a text cached for the old label from being shown again. The new text
// reaches the screen with the next update, not at once.
void MenuLabel::OverrideLabel(const std::string& text, int newLineID) {
    label = text;
    lineID = newLineID;
    cachedLabel.clear();
}

void MenuLabel::AutoSize() {
    // A Normal label can be measured before its first PreDisplay, while displayedText_ is still
    // empty, so its translated text stands in. Other types are measured by what they show, even if
    // that is nothing.
    const std::string& shown = labelType == QV_LabelType::Normal && displayedText_.empty()
                                   ? TranslateLabel(Options::GetLanguage())
                                   : displayedText_;
    MenuElement::AutoSize(shown);
}

}  // namespace QV
