/*
 * Answers lookups over the authored lists by scanning them from the front. Single lookups go
 * through FirstWhere and category listings through AllInCategory; the category tests and
 * first-category getters build on the same search. Results point into the manager's own vectors,
 * so adding to or removing from a list can leave earlier pointers dangling.
 */
#include "qv/inventory/InventoryManager.h"

#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

namespace {

template <class T, class Pred>
T* FirstWhere(std::vector<T>& list, Pred pred) {
    for (T& element : list) {
        if (pred(element)) return &element;
    }
    return nullptr;
}

// Works for any element type with a binID, and keeps list order.
template <class T>
std::vector<T*> AllInCategory(std::vector<T>& list, int categoryID) {
    std::vector<T*> out;
    for (T& element : list) {
        if (element.binID == categoryID) out.push_back(&element);
    }
    return out;
}

}  // namespace

InvItem* InventoryManager::GetItem(int id) {
    return FirstWhere(items, [id](const InvItem& i) { return i.id == id; });
}

// Compares the raw label exactly, including case; altLabel and translations play no part.
InvItem* InventoryManager::GetItem(const std::string& name) {
    return FirstWhere(items, [&name](const InvItem& i) { return i.label == name; });
}

// An unknown ID gives empty text, the same as an item whose label is blank.
std::string InventoryManager::GetLabel(int id) {
    InvItem* item = GetItem(id);
    return item ? item->label : std::string();
}

Recipe* InventoryManager::GetRecipe(int id) {
    return FirstWhere(recipes, [id](const Recipe& r) { return r.id == id; });
}

Document* InventoryManager::GetDocument(int ID) {
    return FirstWhere(documents, [ID](const Document& d) { return d.ID == ID; });
}

Objective* InventoryManager::GetObjective(int ID) {
    return FirstWhere(objectives, [ID](const Objective& o) { return o.ID == ID; });
}

InvVar* InventoryManager::GetProperty(int ID) {
    // A negative ID finds nothing, even if a property in the list carries that ID.
    if (ID < 0) return nullptr;
    return FirstWhere(invVars, [ID](const InvVar& p) { return p.id == ID; });
}

InvVar* InventoryManager::GetProperty(const std::string& label) {
    if (label.empty()) return nullptr;
    return FirstWhere(invVars, [&label](const InvVar& p) { return p.label == label; });
}

InvBin* InventoryManager::GetCategory(int categoryID) {
    return FirstWhere(bins, [categoryID](const InvBin& b) { return b.id == categoryID; });
}

InvBin* InventoryManager::GetCategory(const std::string& label) {
    return FirstWhere(bins, [&label](const InvBin& b) { return b.label == label; });
}

// Items are opted out by a flag, while documents and objectives are opted in, so one category can
// serve several kinds. An unknown category serves none.
bool InventoryManager::IsInItemsCategory(int binID) {
    InvBin* bin = GetCategory(binID);
    return bin && !bin->notForItems;
}

bool InventoryManager::IsInDocumentsCategory(int binID) {
    InvBin* bin = GetCategory(binID);
    return bin && bin->forDocuments;
}

bool InventoryManager::IsInObjectivesCategory(int binID) {
    InvBin* bin = GetCategory(binID);
    return bin && bin->forObjectives;
}

// First means list order, not lowest ID: item categories 4 and 2, in that order, give 4.
int InventoryManager::GetFirstItemsCategoryID() {
    InvBin* bin = FirstWhere(bins, [](const InvBin& b) { return !b.notForItems; });
    return bin ? bin->id : -1;
}

int InventoryManager::GetFirstDocumentsCategoryID() {
    InvBin* bin = FirstWhere(bins, [](const InvBin& b) { return b.forDocuments; });
    return bin ? bin->id : -1;
}

int InventoryManager::GetFirstObjectivessCategoryID() {
    InvBin* bin = FirstWhere(bins, [](const InvBin& b) { return b.forObjectives; });
    return bin ? bin->id : -1;
}

// The category itself is not looked up, so -1 returns the items left at their default binID.
std::vector<InvItem*> InventoryManager::GetItemsInCategory(int categoryID) {
    return AllInCategory(items, categoryID);
}

std::vector<Document*> InventoryManager::GetDocumentsInCategory(int categoryID) {
    return AllInCategory(documents, categoryID);
}

std::vector<Objective*> InventoryManager::GetObjectivesInCategory(int categoryID) {
    return AllInCategory(objectives, categoryID);
}

bool InventoryManager::ObjectiveIsPerPlayer(int objectiveID) {
    SettingsManager* settings = KickStarter::settingsManager();
    // Checked before the lookup, so a game without player switching gets false and no warning,
    // even for an unknown objective.
    if (!settings || settings->playerSwitching != PlayerSwitching::Allow) return false;
    Objective* objective = GetObjective(objectiveID);
    if (!objective) {
        QVDebug::LogWarning("An Objective with ID=" + std::to_string(objectiveID) +
                            " could not be found.");
        return false;
    }
    return objective->perPlayer;
}

}  // namespace QV
