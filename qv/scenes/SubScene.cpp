#include "qv/scenes/SubScene.h"

namespace QV {

void SubScene::Initialise(MultiSceneChecker*) {}

}  // namespace QV
