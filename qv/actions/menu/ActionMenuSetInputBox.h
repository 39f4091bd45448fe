/*
 * Keeps authored content and resolved content side by side. AssignValues reads newLabel,
 * newLabelLineID and newTexture and writes the results to the three runtime fields, which Run
 * uses, so the authored label and texture stay unchanged from one run to the next. The translation
 * methods report the authored label, and Reflect leaves the runtime fields out.
 */
#pragma once
// Replaces an element's text (entered here or a global variable's value) or its texture.

#include <string>

#include "engine/core/Ref.h"
#include "qv/actionlists/Action.h"
#include "qv/speech/ITranslatable.h"

namespace engine {
class Texture;
}

namespace QV {

class MenuElement;

enum class ElementContentType { Text = 0, Texture = 1 };
QV_ENUM_TABLE(ElementContentType, {ElementContentType::Text, "Text"},
              {ElementContentType::Texture, "Texture"})

enum class SetMenuInputBoxSource { EnteredHere = 0, FromGlobalVariable = 1 };
QV_ENUM_TABLE(SetMenuInputBoxSource, {SetMenuInputBoxSource::EnteredHere, "EnteredHere"},
              {SetMenuInputBoxSource::FromGlobalVariable, "FromGlobalVariable"})

class ActionMenuSetInputBox : public Action, public ITranslatable {
public:
    std::string menuName;
    int menuNameParameterID = -1;
    std::string elementName;
    int elementNameParameterID = -1;
    // Chooses which group of fields matters: Text uses the label or variable settings, and Texture
    // uses only the texture ones.
    ElementContentType elementContentType = ElementContentType::Text;
    SetMenuInputBoxSource setMenuInputBoxSource = SetMenuInputBoxSource::EnteredHere;
    std::string newLabel;
    int newLabelParameterID = -1;
    int newLabelLineID = -1;
    bool preProcessTokens = false;
    // Read only when the source is FromGlobalVariable; if no such variable exists, the element
    // keeps its text.
    int varID = 0;
    int varParameterID = -1;
    engine::Ref<engine::Texture> newTexture;
    int newTextureParameterID = -1;

    std::string runtimeNewLabel;
    // Can differ from newLabelLineID, since a parameter that names an item, document or objective
    // brings its own line.
    int runtimeLineID = -1;
    engine::Ref<engine::Texture> runtimeNewTexture;

    ActionCategory Category() const override { return ActionCategory::Menu; }
    std::string Title() const override { return "Update content"; }
    std::string Description() const override {
        return "Replaces the text or texture of a menu element, such as a Label or an Input "
               "box.";
    }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;

    // The index is ignored because the action has a single translatable text.
    std::string GetTranslatableString(int /*index*/) const override { return newLabel; }
    int GetTranslationID(int /*index*/) const override { return newLabelLineID; }

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(menuName);
        QV_FIELD(menuNameParameterID);
        QV_FIELD(elementName);
        QV_FIELD(elementNameParameterID);
        QV_FIELD(elementContentType);
        QV_FIELD(setMenuInputBoxSource);
        QV_FIELD(newLabel);
        QV_FIELD(newLabelParameterID);
        QV_FIELD(newLabelLineID);
        QV_FIELD(preProcessTokens);
        QV_FIELD(varID);
        QV_FIELD(varParameterID);
        QV_FIELD(newTexture);
        QV_FIELD(newTextureParameterID);
    }

private:
    void SetText(MenuElement& element);
    void SetTexture(MenuElement& element);
};

}  // namespace QV
