/*
 * Sets up a check with three outputs and picks one of them at random.
 */
#include "qv/actionlists/ActionCheckMultipleTemplate.h"

#include "engine/core/Random.h"

namespace QV {

ActionCheckMultipleTemplate::ActionCheckMultipleTemplate() {
    title = "Check multiple template";
    description = "This is a blank 'Check multiple' Action template.";
    numSockets = 3;
}

int ActionCheckMultipleTemplate::GetNextOutputIndex() {
    // With numSockets at 3 the result is 0, 1 or 2.
    return engine::Random::Range(0, numSockets);  // upper bound exclusive
}

}  // namespace QV
