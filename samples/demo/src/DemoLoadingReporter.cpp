/*
 * Polls the scene changer while a scene is loading and logs the progress whenever it has changed.
 */
#include "samples/demo/src/DemoLoadingReporter.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/RegisterType.h"
#include "qv/core/KickStarter.h"
#include "qv/scenes/SceneChanger.h"

namespace qvplay {

void DemoLoadingReporter::Update() {
    QV::SceneChanger* changer = QV::KickStarter::sceneChanger();
    if (!changer || !changer->isLoading) return;
    const float progress = changer->GetLoadingProgress();
    // The raw value is compared, not the rounded one, so 0.501 and 0.502 both give a line saying
    // 50%. The starting value of -1 lets a progress of 0 be reported.
    if (progress == lastReported_) return;
    lastReported_ = progress;
    engine::Log::Info(fmt::format("[Loading] {:.0f}%", progress * 100.0f), gameObject());
}

QV_REGISTER_TYPE(DemoLoadingReporter);

}  // namespace qvplay
