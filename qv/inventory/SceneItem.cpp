#include "qv/inventory/SceneItem.h"

#include "qv/inventory/InvInstance.h"

namespace QV {

SceneItem::SceneItem() = default;
SceneItem::~SceneItem() = default;

}  // namespace QV
