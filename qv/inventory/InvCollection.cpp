#include "qv/inventory/InvCollection.h"

namespace QV {

std::shared_ptr<InvCollection> InvCollection::LoadData(const std::string& /*text*/,
                                                       Container* /*container*/) {
    return std::make_shared<InvCollection>();
}

Container* InvCollection::GetSourceContainer() const { return nullptr; }

bool InvCollection::IsPlayerInventory() const { return false; }

}  // namespace QV
