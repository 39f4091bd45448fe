#pragma once
// The registry of enabled identities that the frame driver holds.

#include <vector>

#include "qv/core/RegistrationSet.h"

namespace QV {

class ConstantID;

class ConstantIDManager {
public:
    ConstantIDManager();
    ~ConstantIDManager();

    void Register(ConstantID* constantID);
    void Unregister(ConstantID* constantID);
    std::vector<ConstantID*> ConstantIDs() const;

private:
    RegistrationSet<ConstantID> constantIDs;
};

}  // namespace QV
