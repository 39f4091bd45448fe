#include "qv/core/ConstantIDManager.h"

#include "qv/core/ConstantID.h"

namespace QV {

ConstantIDManager::ConstantIDManager() = default;
ConstantIDManager::~ConstantIDManager() = default;

void ConstantIDManager::Register(ConstantID* constantID) { constantIDs.Add(constantID); }
void ConstantIDManager::Unregister(ConstantID* constantID) { constantIDs.Remove(constantID); }
std::vector<ConstantID*> ConstantIDManager::ConstantIDs() const { return constantIDs.Items(); }

}  // namespace QV
