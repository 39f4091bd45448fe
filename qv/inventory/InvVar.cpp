#include "qv/inventory/InvVar.h"

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/formats/FloatText.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QuelGame.h"
#include "qv/inventory/InventorySaveText.h"
#include "qv/inventory/InventoryTextTypes.h"
#include "qv/speech/RuntimeLanguages.h"

namespace QV {

namespace {

// Saves carry the invariant form; texts written where the decimal mark was a comma are read
// too, so older saves keep their values.
bool ParseFloat(std::string_view text, float& value) {
    if (auto parsed = engine::FloatText::ParseFloat(text)) {
        value = *parsed;
        return true;
    }
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos || text.find(',', comma + 1) != std::string_view::npos ||
        text.find('.') != std::string_view::npos) {
        return false;
    }
    std::string dotted(text);
    dotted[comma] = '.';
    if (auto parsed = engine::FloatText::ParseFloat(dotted)) {
        value = *parsed;
        return true;
    }
    return false;
}

// Integer totals wrap as the reference runtime's do, instead of overflowing.
int Times(int value, int factor) {
    return static_cast<int>(static_cast<std::uint32_t>(value) * static_cast<std::uint32_t>(factor));
}

std::string NameOf(const engine::Object* object) {
    return object ? object->name : std::string();
}

}  // namespace

InvVar::InvVar(int _id, VariableType _type) {
    id = _id;
    type = _type;
    textValLineID = -1;
    popUpsLineID = -1;
}

InvVar::InvVar(const InvVar& assetVar)
    : GVar(assetVar),
      limitToCategories(assetVar.limitToCategories),
      categoryIDs(assetVar.categoryIDs) {}

std::string InvVar::GetDisplayValue(int languageNumber, int itemCount) const {
    switch (type) {
        case VariableType::Boolean:
            return val == 1 ? "True" : "False";
        case VariableType::Integer:
            return std::to_string(Times(val, itemCount));
        case VariableType::String:
            if (RuntimeLanguages* languages = KickStarter::runtimeLanguages()) {
                return languages->GetTranslation(textVal, textValLineID, languageNumber,
                                                 GetTranslationType(0));
            }
            return textVal;
        case VariableType::Float:
            return engine::FloatText::Format(floatVal * static_cast<float>(itemCount));
        case VariableType::PopUp:
            return GetPopUpForIndex(val, languageNumber);
        case VariableType::Vector3:
            return "(" + engine::FloatText::Format(vector3Val.x) + ", " +
                   engine::FloatText::Format(vector3Val.y) + ", " +
                   engine::FloatText::Format(vector3Val.z) + ")";
        case VariableType::GameObject:
            return NameOf(gameObjectVal.get());
        case VariableType::EngineObject:
            return NameOf(objectVal.get());
    }
    return {};
}

void InvVar::TransferValues(const InvVar& invVar, bool addValues) {
    if (addValues) {
        val += invVar.val;
        floatVal += invVar.floatVal;
    } else {
        val = invVar.val;
        floatVal = invVar.floatVal;
    }
    textVal = invVar.textVal;
    textValLineID = invVar.textValLineID;
    vector3Val = invVar.vector3Val;
    popUpsLineID = invVar.popUpsLineID;
    popUpID = invVar.popUpID;
    gameObjectVal = invVar.gameObjectVal;
    objectVal = invVar.objectVal;
}

void InvVar::LoadData(std::span<const std::string_view> data) {
    if (data.size() < 2) return;
    const std::string_view value = data[1];
    switch (type) {
        case VariableType::String: {
            int lineID = -1;
            if (data.size() < 3 || !InventorySaveText::ParseInt(data[2], lineID)) return;
            SetStringValue(QuelGame::PrepareStringForLoading(std::string(value)), lineID);
            return;
        }
        case VariableType::Vector3: {
            const size_t first = value.find(',');
            const size_t second =
                first == std::string_view::npos ? first : value.find(',', first + 1);
            if (second == std::string_view::npos ||
                value.find(',', second + 1) != std::string_view::npos) {
                return;
            }
            engine::Vector3 parsed;
            if (ParseFloat(value.substr(0, first), parsed.x) &&
                ParseFloat(value.substr(first + 1, second - first - 1), parsed.y) &&
                ParseFloat(value.substr(second + 1), parsed.z)) {
                vector3Val = parsed;
            }
            return;
        }
        case VariableType::Float: {
            float parsed = 0.0f;
            if (ParseFloat(value, parsed)) floatVal = parsed;
            return;
        }
        default: {
            int parsed = 0;
            if (InventorySaveText::ParseInt(value, parsed)) val = parsed;
            return;
        }
    }
}

void InvVar::AppendSaveValue(std::string& out) const {
    switch (type) {
        case VariableType::String:
            out += QuelGame::PrepareStringForSaving(textVal);
            out += '_';
            out += std::to_string(textValLineID);
            return;
        case VariableType::Float:
            out += engine::FloatText::Format(floatVal);
            return;
        case VariableType::Vector3:
            out += engine::FloatText::Format(vector3Val.x);
            out += ',';
            out += engine::FloatText::Format(vector3Val.y);
            out += ',';
            out += engine::FloatText::Format(vector3Val.z);
            return;
        default:
            InventorySaveText::AppendInt(out, val);
            return;
    }
}

std::string InvVar::GetTranslatableString(int /*index*/) const {
    return GetPopUpsString();
}

int InvVar::GetTranslationID(int /*index*/) const {
    return popUpsLineID;
}

QV_TextType InvVar::GetTranslationType(int /*index*/) const {
    return InventoryItemPropertyTextType();
}

}  // namespace QV
