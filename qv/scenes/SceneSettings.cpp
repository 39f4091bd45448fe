#include "qv/scenes/SceneSettings.h"

namespace QV {

void SceneSettings::OnInitGameEngine() {}

}  // namespace QV
