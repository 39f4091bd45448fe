#pragma once
// Items, categories, properties, recipes, documents and objectives, as authored. Read-only in
// play; lookups return the first match in list order and nothing when none matches.

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/inventory/Document.h"
#include "qv/inventory/InvBin.h"
#include "qv/inventory/InvItem.h"
#include "qv/inventory/InvVar.h"
#include "qv/inventory/Objective.h"
#include "qv/inventory/Recipe.h"

namespace QV {

// The text of an objective state kind, with the speech line of its translations.
struct ObjectiveStateLabel {
    ObjectiveStateLabel() = default;
    explicit ObjectiveStateLabel(std::string _label) : label(std::move(_label)) {}

    std::string label;
    int lineID = -1;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(label);
        QV_FIELD(lineID);
    }
};

class InventoryManager : public engine::ScriptableObject {
public:
    std::vector<InvItem> items;
    std::vector<InvBin> bins;
    std::vector<InvVar> invVars;
    engine::Ref<ActionListAsset> unhandledCombine;
    engine::Ref<ActionListAsset> unhandledHotspot;
    bool passUnhandledHotspotAsParameter = false;
    engine::Ref<ActionListAsset> unhandledGive;
    std::vector<Recipe> recipes;
    std::vector<Document> documents;
    std::vector<Objective> objectives;
    ObjectiveStateLabel objectiveStateActiveLabel{"Active"};
    ObjectiveStateLabel objectiveStateCompleteLabel{"Complete"};
    ObjectiveStateLabel objectiveStateFailLabel{"Fail"};

    InvItem* GetItem(int id);
    InvItem* GetItem(const std::string& name);
    std::string GetLabel(int id);
    Recipe* GetRecipe(int id);
    Document* GetDocument(int ID);
    Objective* GetObjective(int ID);
    InvVar* GetProperty(int ID);
    InvVar* GetProperty(const std::string& label);
    InvBin* GetCategory(int categoryID);
    InvBin* GetCategory(const std::string& label);
    bool IsInItemsCategory(int binID);
    bool IsInDocumentsCategory(int binID);
    bool IsInObjectivesCategory(int binID);
    // -1 when no category is for that kind.
    int GetFirstItemsCategoryID();
    int GetFirstDocumentsCategoryID();
    int GetFirstObjectivessCategoryID();
    std::vector<InvItem*> GetItemsInCategory(int categoryID);
    std::vector<Document*> GetDocumentsInCategory(int categoryID);
    std::vector<Objective*> GetObjectivesInCategory(int categoryID);
    // False unless players can be switched; warns when no objective has the ID.
    bool ObjectiveIsPerPlayer(int objectiveID);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::ScriptableObject);
        QV_FIELD(items);
        QV_FIELD(bins);
        QV_FIELD(invVars);
        QV_FIELD(unhandledCombine);
        QV_FIELD(unhandledHotspot);
        QV_FIELD(passUnhandledHotspotAsParameter);
        QV_FIELD(unhandledGive);
        QV_FIELD(recipes);
        QV_FIELD(documents);
        QV_FIELD(objectives);
        QV_FIELD(objectiveStateActiveLabel);
        QV_FIELD(objectiveStateCompleteLabel);
        QV_FIELD(objectiveStateFailLabel);
    }
};

}  // namespace QV
