#pragma once
// A picture: a texture, or a live one (the speaker's portrait, the active document's
// texture, the selected objective's, or a journal page's). Drawn by the framework or put into
// a canvas image or raw image.

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "qv/cursors/CursorIconBase.h"
#include "qv/menus/elements/MenuElement.h"

namespace engine {
class Image;
class RawImage;
class Sprite;
class Texture2D;
}  // namespace engine

namespace QV {

class Char;

enum class QV_GraphicType {
    Normal = 0,
    DialoguePortrait = 1,
    DocumentTexture = 2,
    ObjectiveTexture = 3,
    PageTexture = 4
};
QV_ENUM_TABLE(QV_GraphicType, {QV_GraphicType::Normal, "Normal"},
              {QV_GraphicType::DialoguePortrait, "DialoguePortrait"},
              {QV_GraphicType::DocumentTexture, "DocumentTexture"},
              {QV_GraphicType::ObjectiveTexture, "ObjectiveTexture"},
              {QV_GraphicType::PageTexture, "PageTexture"})

enum class UIImageType { Image = 0, RawImage = 1 };
QV_ENUM_TABLE(UIImageType, {UIImageType::Image, "Image"}, {UIImageType::RawImage, "RawImage"})

class MenuGraphic : public MenuElement {
public:
    engine::Ref<engine::Image> uiImage;
    engine::Ref<engine::RawImage> uiRawImage;
    QV_GraphicType graphicType = QV_GraphicType::Normal;
    CursorIconBase graphic;
    UIImageType uiImageType = UIImageType::Image;
    std::string linkedJournalElementName;

    // Run time.
    engine::Ref<engine::Texture2D> localTexture;
    engine::Ref<Char> portraitCharacterOverride;
    engine::Rect speechRect;
    Speech* speech = nullptr;
    // The portrait shown by a DialoguePortrait graphic this frame (not owned).
    CursorIconBase* portrait = nullptr;
    bool isDuppingSpeech = false;
    MenuElement* linkedJournal = nullptr;

    MenuGraphic();
    ~MenuGraphic() override;

    void Declare() override;
    std::unique_ptr<MenuElement> DuplicateSelf(bool fromEditor, bool ignoreEngineUI) override;
    void Copy(const MenuElement& source, bool fromEditor, bool ignoreEngineUI) override;
    void Initialise(Menu* menu) override;
    void LoadEngineUI(Menu* menu, engine::Canvas* canvas, bool addEventListeners) override;
    engine::RectTransform* GetRectTransform(int slot) override;
    void PreDisplay(int slot, int languageNumber, bool isActive) override;
    void Display(const engine::GUIStyle& textStyle, int slot, float zoom, bool isActive) override;
    void SetSpeech(Speech* speech) override;
    void ClearSpeech() override;

    void SetNormalGraphicTexture(engine::Texture2D* texture);
    // Puts the current texture into the linked canvas image.
    void SetUIGraphic();
    void UpdateSpeechLink();
    void PortraitCharacterOverride(Char* character);
    // Drops the frames made from the graphic (when the application quits).
    void ClearGraphicCache() { graphic.ClearCache(); }

    template <class V>
    void Reflect(V& v) {
        QV_BASE(MenuElement);
        QV_FIELD(graphicType);
        QV_FIELD(graphic);
        QV_FIELD(uiImageType);
        QV_FIELD(linkedJournalElementName);
    }

private:
    engine::Texture2D* CurrentTexture();
    // The override, else the linked line's speaker.
    Char* PortraitCharacter();
    // Portraits animate while their line does.
    bool PortraitAnimates() const;

    std::unique_ptr<engine::Sprite> sprite_;
    engine::Ref<engine::Texture2D> spriteTexture_;
};

}  // namespace QV
