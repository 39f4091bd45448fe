/*
 * Gives a menu element a new text or texture while the game runs. AssignValues resolves the names,
 * label, line ID, variable and texture from the parameters, with RecordOf supplying the line and
 * picture when a parameter names an item, document or objective. Run then finds the element and
 * passes it to SetText or SetTexture, which read the resolved runtime values, so AssignValues has
 * to come first.
 */
#include "qv/actions/menu/ActionMenuSetInputBox.h"

#include "engine/render/Texture2D.h"
#include "qv/actions/MenuElementLookup.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QuelGame.h"
#include "qv/inventory/Document.h"
#include "qv/inventory/InvItem.h"
#include "qv/inventory/InventoryManager.h"
#include "qv/inventory/Objective.h"
#include "qv/menus/Menu.h"
#include "qv/menus/PlayerMenus.h"
#include "qv/menus/elements/MenuGraphic.h"
#include "qv/save/Options.h"
#include "qv/variables/GlobalVariables.h"

namespace QV {

namespace {

// The translation line and the picture of the item, document or objective a parameter names.
struct NamedRecord {
    // Kept apart from the other two fields, because a record that exists may still have no
    // picture.
    bool found = false;
    int lineID = -1;
    engine::Object* texture = nullptr;
};

// The parameter's type chooses which list its intValue is looked up in. A null parameter, no
// inventory manager, an unknown ID or another type gives the default record, with found false, and
// the callers then fall back on the authored values.
NamedRecord RecordOf(const ActionParameter* parameter) {
    InventoryManager* inventory = KickStarter::inventoryManager();
    if (!parameter || !inventory) return {};
    switch (parameter->parameterType) {
        case ParameterType::InventoryItem:
            if (InvItem* item = inventory->GetItem(parameter->intValue)) {
                return {true, item->lineID, item->tex.get()};
            }
            break;
        case ParameterType::Document:
            if (Document* document = inventory->GetDocument(parameter->intValue)) {
                return {true, document->titleLineID, document->texture.get()};
            }
            break;
        case ParameterType::Objective:
            if (Objective* objective = inventory->GetObjective(parameter->intValue)) {
                return {true, objective->titleLineID, objective->texture.get()};
            }
            break;
        default:
            break;
    }
    return {};
}

}  // namespace

void ActionMenuSetInputBox::AssignValues(std::vector<ActionParameter>* parameters) {
    menuName = AssignString(parameters, menuNameParameterID, menuName);
    elementName = AssignString(parameters, elementNameParameterID, elementName);

    runtimeNewLabel = AssignString(parameters, newLabelParameterID, newLabel);
    const NamedRecord labelRecord = RecordOf(GetParameterWithID(parameters, newLabelParameterID));
    // The line ID has to follow the record: if the parameter names an item whose lineID is 42,
    // then 42 is used, and otherwise the authored newLabelLineID.
    runtimeLineID = labelRecord.found ? labelRecord.lineID : newLabelLineID;
    // Parameter tokens are replaced now because the parameter list is at hand only here. Other
    // tokens wait for SetText, which converts them if preProcessTokens is set.
    runtimeNewLabel =
        QuelGame::ConvertParameterTokens(runtimeNewLabel, parameters, Options::GetLanguage());

    varID = AssignVariableID(parameters, varParameterID, varID);

    // Each call starts again from the authored texture, so a result from an earlier call does not
    // linger.
    runtimeNewTexture = newTexture;
    const ActionParameter* textureParameter = GetParameterWithID(parameters, newTextureParameterID);
    const NamedRecord textureRecord = RecordOf(textureParameter);
    // A found record wins over newTexture even if it has no picture. The cast then gives null, and
    // SetTexture leaves the element as it is.
    if (textureRecord.found) {
        runtimeNewTexture = dynamic_cast<engine::Texture*>(textureRecord.texture);
    } else if (textureParameter && textureParameter->parameterType == ParameterType::EngineObject) {
        runtimeNewTexture =
            AssignObject<engine::Texture>(parameters, newTextureParameterID, newTexture.get());
    }
}

float ActionMenuSetInputBox::Run() {
    // Empty names end the action quietly, while names that match no element are logged.
    if (menuName.empty() || elementName.empty()) return 0.0f;
    MenuElement* element = MenuElementLookup::Find(menuName, elementName);
    if (!element) {
        LogWarning("Cannot find Element '" + elementName + "' within Menu '" + menuName + "'");
        return 0.0f;
    }
    if (elementContentType == ElementContentType::Text) {
        SetText(*element);
    } else {
        SetTexture(*element);
    }
    return 0.0f;
}

void ActionMenuSetInputBox::SetText(MenuElement& element) {
    if (setMenuInputBoxSource == SetMenuInputBoxSource::EnteredHere) {
        element.OverrideLabel(
            preProcessTokens ? QuelGame::ConvertTokens(runtimeNewLabel) : runtimeNewLabel,
            runtimeLineID);
        return;
    }
    const GVar* variable = GlobalVariables::GetVariable(varID);
    if (!variable) return;
    // Only a string variable marked as translatable hands on its own line ID. A number, or a
    // string without the mark, goes out with -1.
    const bool translatable = variable->type == VariableType::String && variable->canTranslate;
    element.OverrideLabel(variable->GetValue(), translatable ? variable->textValLineID : -1);
}

void ActionMenuSetInputBox::SetTexture(MenuElement& element) {
    engine::Texture* texture = runtimeNewTexture.get();
    if (!texture) return;
    // Null when the texture is of another kind, so it is tested before each use below.
    auto* texture2D = dynamic_cast<engine::Texture2D*>(texture);
    // Graphic elements are dealt with before the menu type is looked at, so the engine UI limit
    // below concerns only the background of other elements.
    if (auto* graphic = dynamic_cast<MenuGraphic*>(&element)) {
        if (texture2D) graphic->SetNormalGraphicTexture(texture2D);
        return;
    }
    const Menu* menu = PlayerMenus::GetMenuWithName(menuName);
    if (menu && menu->IsEngineUI()) {
        LogWarning(
            "Only 'QV' Menus and Graphic elements can have their texture updated at runtime");
        return;
    }
    // A background is drawn from a 2D texture only; any other kind of texture leaves it.
    if (!texture2D) {
        LogWarning("Cannot set the background of element '" + elementName +
                   "' to a texture that is not a 2D texture");
        return;
    }
    element.backgroundTexture = texture2D;
}

}  // namespace QV
