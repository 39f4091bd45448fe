/*
 * Logs the name of the attached camera together with the main camera's own position.
 */
#include "samples/demo/src/DemoReportCamera.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RegisterType.h"
#include "engine/core/Transform.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/actionlists/Cutscene.h"
#include "qv/cameras/MainCamera.h"
#include "qv/cameras/_Camera.h"
#include "qv/core/KickStarter.h"

namespace qvplay {

float DemoReportCamera::Run() {
    QV::MainCamera* camera = QV::KickStarter::mainCamera();
    const QV::_Camera* attached = camera ? camera->attachedCamera() : nullptr;
    // This covers a missing main camera as well, since attached is null then too; camera can be
    // used freely below.
    if (!attached) return 0.0f;
    const engine::Vector3 at = camera->transform()->position();
    engine::Log::Info(fmt::format("[Camera] {} shows ({:.2f}, {:.2f})",
                                  attached->gameObject()->name, at.x, at.y));
    return 0.0f;
}

QV_REGISTER_TYPE(DemoReportCamera);

}  // namespace qvplay
