/*
 * Holds the transparency sort mode and axis in two variables shared by the whole process; the
 * setters store values as given, without normalising the axis.
 */
#include "engine/render/GraphicsSettings.h"

namespace engine {

namespace {
TransparencySortMode sortMode = TransparencySortMode::Default;
Vector3 sortAxis{0.0f, 0.0f, 1.0f};
}  // namespace

TransparencySortMode GraphicsSettings::transparencySortMode() {
    return sortMode;
}
void GraphicsSettings::transparencySortMode(TransparencySortMode value) {
    sortMode = value;
}
Vector3 GraphicsSettings::transparencySortAxis() {
    return sortAxis;
}
void GraphicsSettings::transparencySortAxis(const Vector3& value) {
    sortAxis = value;
}

}  // namespace engine
