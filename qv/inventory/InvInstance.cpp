#include "qv/inventory/InvInstance.h"

namespace QV {

bool InvInstance::IsValid(const InvInstance* instance) {
    return instance && instance->count >= 1 && instance->itemID >= 0 && instance->invItem;
}

}  // namespace QV
