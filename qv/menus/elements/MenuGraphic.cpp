/*
 * Shows one picture that may change while the menu is up. PreDisplay asks CurrentTexture for the
 * texture that suits graphicType and keeps it in localTexture; from there Display draws it in the
 * GUI pass, and SetUIGraphic hands it to a linked canvas image. CurrentTexture also leaves the
 * portrait it used in a member that SetUIGraphic reads, so it has to run first. Portraits show the
 * speaker of the dialogue's latest line unless SetSpeech has pinned a line or an override
 * character is set.
 */
#include "qv/menus/elements/MenuGraphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/gui/GUI.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "qv/characters/Char.h"
#include "qv/core/KickStarter.h"
#include "qv/inventory/Document.h"
#include "qv/inventory/Objective.h"
#include "qv/inventory/ObjectiveInstance.h"
#include "qv/inventory/RuntimeDocuments.h"
#include "qv/inventory/RuntimeObjectives.h"
#include "qv/menus/Menu.h"
#include "qv/speech/Dialog.h"
#include "qv/speech/Speech.h"

namespace QV {

MenuGraphic::MenuGraphic() = default;
MenuGraphic::~MenuGraphic() = default;

void MenuGraphic::Declare() {
    MenuElement::Declare();
    graphicType = QV_GraphicType::Normal;
    isVisible = true;
    isClickable = false;
    numSlots = 1;
}

std::unique_ptr<MenuElement> MenuGraphic::DuplicateSelf(bool fromEditor, bool ignoreEngineUI) {
    return DuplicateKind(*this, fromEditor, ignoreEngineUI);
}

void MenuGraphic::Copy(const MenuElement& source, bool /*fromEditor*/, bool ignoreEngineUI) {
    CopyKind<MenuGraphic>(source);
    // The canvas links are not among the reflected fields that CopyKind transfers, so they are
    // carried over by hand, and left alone when ignoreEngineUI is set.
    if (const auto* other = dynamic_cast<const MenuGraphic*>(&source); other && !ignoreEngineUI) {
        uiImage = other->uiImage;
        uiRawImage = other->uiRawImage;
    }
    // Run-time state does not travel with the copy: it starts unpinned, with no line or portrait,
    // and its next PreDisplay works out the texture.
    speech = nullptr;
    portrait = nullptr;
    isDuppingSpeech = false;
    localTexture = nullptr;
}

void MenuGraphic::Initialise(Menu* menu) {
    MenuElement::Initialise(menu);
    // Cleared before the type check, so initialising again for another menu or type keeps no
    // pointer to the earlier menu's element.
    linkedJournal = nullptr;
    if (graphicType != QV_GraphicType::PageTexture || !menu) return;
    linkedJournal = menu->GetElementWithName(linkedJournalElementName);
    if (!linkedJournal) {
        QVDebug::LogWarning("Graphic element " + title +
                            " cannot find the linked Journal element " + linkedJournalElementName);
    }
}

void MenuGraphic::LoadEngineUI(Menu* /*menu*/, engine::Canvas* canvas, bool /*addEventListeners*/) {
    // Links just the component uiImageType names. The other reference stays as it was;
    // GetRectTransform and SetUIGraphic choose by the same setting.
    if (uiImageType == UIImageType::Image) {
        uiImage = LinkUIElement<engine::Image>(canvas);
    } else {
        uiRawImage = LinkUIElement<engine::RawImage>(canvas);
    }
}

engine::RectTransform* MenuGraphic::GetRectTransform(int /*slot*/) {
    if (uiImageType == UIImageType::Image) {
        return uiImage ? uiImage->GetComponent<engine::RectTransform>() : nullptr;
    }
    return uiRawImage ? uiRawImage->GetComponent<engine::RectTransform>() : nullptr;
}

void MenuGraphic::SetSpeech(Speech* line) {
    // Pins the line: UpdateSpeechLink returns early while this flag is set, so newer dialogue does
    // not replace it until ClearSpeech. A null line pins too, leaving no speaker.
    isDuppingSpeech = true;
    speech = line;
}

void MenuGraphic::ClearSpeech() {
    isDuppingSpeech = false;
    speech = nullptr;
}

void MenuGraphic::UpdateSpeechLink() {
    if (isDuppingSpeech) return;
    Dialog* dialog = KickStarter::dialog();
    speech = dialog ? dialog->GetLatestSpeech(parentMenu) : nullptr;
}

void MenuGraphic::PortraitCharacterOverride(Char* character) {
    portraitCharacterOverride = character;
}

void MenuGraphic::SetNormalGraphicTexture(engine::Texture2D* texture) {
    graphic.texture = texture;
}

namespace {

engine::Texture2D* AsTexture(engine::Object* object) {
    return dynamic_cast<engine::Texture2D*>(object);
}

}  // namespace

Char* MenuGraphic::PortraitCharacter() {
    // Refreshed even when the override wins, because PortraitAnimates reads the same line
    // afterwards: an overriding character still animates with the current speech.
    UpdateSpeechLink();
    if (Char* character = portraitCharacterOverride.get()) return character;
    return speech ? speech->GetSpeakingCharacter() : nullptr;
}

bool MenuGraphic::PortraitAnimates() const {
    return speech && speech->IsAnimating();
}

engine::Texture2D* MenuGraphic::CurrentTexture() {
    // Reset on each call, since SetUIGraphic takes a non-null portrait as the sign to use portrait
    // sprites; a leftover one would hide the texture of another graphic type.
    portrait = nullptr;
    switch (graphicType) {
        case QV_GraphicType::Normal:
            return AsTexture(graphic.texture.get());
        case QV_GraphicType::PageTexture:
            return linkedJournal ? linkedJournal->GetPageTexture() : nullptr;
        case QV_GraphicType::DialoguePortrait: {
            Char* character = PortraitCharacter();
            portrait = character ? character->GetPortrait() : nullptr;
            return portrait ? portrait->GetAnimatedTexture(PortraitAnimates()) : nullptr;
        }
        case QV_GraphicType::DocumentTexture: {
            const RuntimeDocuments* documents = KickStarter::runtimeDocuments();
            const Document* document = documents ? documents->ActiveDocument() : nullptr;
            return document ? AsTexture(document->texture.get()) : nullptr;
        }
        case QV_GraphicType::ObjectiveTexture: {
            const RuntimeObjectives* objectives = KickStarter::runtimeObjectives();
            const ObjectiveInstance* selected =
                objectives ? objectives->SelectedObjective() : nullptr;
            const Objective* objective = selected ? selected->Objective() : nullptr;
            return objective ? AsTexture(objective->texture.get()) : nullptr;
        }
    }
    return nullptr;
}

void MenuGraphic::PreDisplay(int /*slot*/, int /*languageNumber*/, bool /*isActive*/) {
    engine::Texture2D* texture = CurrentTexture();
    if (localTexture.get() != texture) localTexture = texture;
    if (engine::Host::Current()) SetUIGraphic();
}

void MenuGraphic::SetUIGraphic() {
    engine::Texture2D* texture = localTexture.get();
    if (uiImageType == UIImageType::RawImage) {
        if (uiRawImage) {
            UpdateUIElement(uiRawImage.get());
            if (uiRawImage->texture.get() != texture) uiRawImage->texture = texture;
        }
        return;
    }
    if (!uiImage) return;
    UpdateUIElement(uiImage.get());
    if (portrait) {
        // The portrait keeps a sprite per frame, so talking does not make new ones.
        engine::Sprite* frame = portrait->GetAnimatedSprite(PortraitAnimates());
        if (uiImage->sprite.get() != frame) uiImage->sprite = frame;
        return;
    }
    // An image needs a sprite, so one is built and owned here, and rebuilt just when the texture
    // differs from the one it was made from. Fifty passes with the same texture make one sprite; a
    // null texture drops it and empties the image.
    if (spriteTexture_.get() != texture) {
        sprite_ = texture ? engine::Sprite::Create(texture, {}) : nullptr;
        spriteTexture_ = texture;
    }
    if (uiImage->sprite.get() != sprite_.get()) uiImage->sprite = sprite_.get();
}

void MenuGraphic::Display(const engine::GUIStyle& textStyle, int slot, float zoom, bool isActive) {
    // The base goes first, so the picture lands on top of whatever it draws. The picture is
    // stretched to the slot's rectangle, whatever its own proportions.
    MenuElement::Display(textStyle, slot, zoom, isActive);
    if (!localTexture) return;
    engine::GUI::DrawTexture(ZoomRect(GetSlotRectRelative(slot), zoom), localTexture.get(),
                             engine::ScaleMode::StretchToFill, true, 0.0f);
}

}  // namespace QV
