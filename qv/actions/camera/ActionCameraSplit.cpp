/*
 * Ends whatever split is on show, then sets up the overlay or the split from the two cameras
 * resolved by AssignValues. Nothing is waited for: Run returns 0 on every path.
 */
#include "qv/actions/camera/ActionCameraSplit.h"

#include "qv/cameras/MainCamera.h"
#include "qv/cameras/_Camera.h"
#include "qv/core/KickStarter.h"

namespace QV {

void ActionCameraSplit::AssignValues(std::vector<ActionParameter>* parameters) {
    runtimeCam1 = AssignFile<_Camera>(parameters, parameterID1, constantID1, cam1.get());
    runtimeCam2 = AssignFile<_Camera>(parameters, parameterID2, constantID2, cam2.get());
}

float ActionCameraSplit::Run() {
    MainCamera* mainCamera = KickStarter::mainCamera();
    if (!mainCamera) return 0.0f;
    // Comes before the checks, so turnOff or a missing camera still ends the current split.
    mainCamera->RemoveSplitScreen();
    if (turnOff || !runtimeCam1 || !runtimeCam2) return 0.0f;

    if (orientation == CameraSplitOrientation::Overlay) {
        mainCamera->SetBoxOverlay(runtimeCam1.get(), runtimeCam2.get(), overlayRect, true);
        return 0.0f;
    }
    // Keeps the two shares within the screen: 0.7 and 0.49 add up to 1.19, so the second becomes
    // 0.3. The field itself is changed.
    if (splitAmount1 + splitAmount2 > 1.0f) splitAmount2 = 1.0f - splitAmount1;
    if (mainIsTopLeft) {
        mainCamera->SetSplitScreen(runtimeCam1.get(), runtimeCam2.get(), orientation, true,
                                   splitAmount1, splitAmount2);
    } else {
        mainCamera->SetSplitScreen(runtimeCam2.get(), runtimeCam1.get(), orientation, false,
                                   splitAmount1, splitAmount2);
    }
    return 0.0f;
}

}  // namespace QV
