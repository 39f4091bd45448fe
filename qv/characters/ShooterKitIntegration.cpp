/*
 * Does nothing but log an error on start, saying that a scripting define symbol is required.
 */
#include "qv/characters/ShooterKitIntegration.h"

#include "qv/core/QVDebug.h"

namespace QV {

void ShooterKitIntegration::Start() {
    QVDebug::LogError(
        "The 'ShooterKitIntegration' script requires the shooter kit's scripting define symbol, "
        "which must be declared in the build settings.",
        this);
}

}  // namespace QV
