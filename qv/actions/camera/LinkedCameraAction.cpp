/*
 * Resolves the camera and the transition time from the parameters into the fields that the derived
 * actions read.
 */
#include "qv/actions/camera/LinkedCameraAction.h"

#include "qv/cameras/_Camera.h"

namespace QV {

void LinkedCameraAction::AssignValues(std::vector<ActionParameter>* parameters) {
    runtimeLinkedCamera =
        AssignFile<_Camera>(parameters, parameterID, constantID, linkedCamera.get());
    transitionTime = AssignFloat(parameters, transitionTimeParameterID, transitionTime);
}

}  // namespace QV
