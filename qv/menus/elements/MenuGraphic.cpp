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
#include "qv/menus/Menu.h"
#include "qv/speech/Dialog.h"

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
    if (const auto* other = dynamic_cast<const MenuGraphic*>(&source); other && !ignoreEngineUI) {
        uiImage = other->uiImage;
        uiRawImage = other->uiRawImage;
    }
    speech = nullptr;
    isDuppingSpeech = false;
    localTexture = nullptr;
}

void MenuGraphic::Initialise(Menu* menu) {
    MenuElement::Initialise(menu);
    linkedJournal = nullptr;
    if (graphicType != QV_GraphicType::PageTexture || !menu) return;
    linkedJournal = menu->GetElementWithName(linkedJournalElementName);
    if (!linkedJournal) {
        QVDebug::LogWarning("Graphic element " + title +
                            " cannot find the linked Journal element " + linkedJournalElementName);
    }
}

void MenuGraphic::LoadEngineUI(Menu* /*menu*/, engine::Canvas* canvas, bool /*addEventListeners*/) {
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

engine::Texture2D* MenuGraphic::CurrentTexture() {
    switch (graphicType) {
        case QV_GraphicType::Normal:
            return dynamic_cast<engine::Texture2D*>(graphic.texture.get());
        case QV_GraphicType::PageTexture:
            return linkedJournal ? linkedJournal->GetPageTexture() : nullptr;
        case QV_GraphicType::DialoguePortrait:
            // Portraits are shown once characters carry them.
            UpdateSpeechLink();
            return nullptr;
        case QV_GraphicType::DocumentTexture:
        case QV_GraphicType::ObjectiveTexture:
            // Shown once documents and objectives are kept in play.
            return nullptr;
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
    if (spriteTexture_.get() != texture) {
        sprite_ = texture ? engine::Sprite::Create(texture, {}) : nullptr;
        spriteTexture_ = texture;
    }
    if (uiImage->sprite.get() != sprite_.get()) uiImage->sprite = sprite_.get();
}

void MenuGraphic::Display(const engine::GUIStyle& textStyle, int slot, float zoom, bool isActive) {
    MenuElement::Display(textStyle, slot, zoom, isActive);
    if (!localTexture) return;
    engine::GUI::DrawTexture(ZoomRect(GetSlotRectRelative(slot), zoom), localTexture.get(),
                             engine::ScaleMode::StretchToFill, true, 0.0f);
}

}  // namespace QV
