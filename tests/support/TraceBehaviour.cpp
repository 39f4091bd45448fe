/*
 * Keeps one process-wide list of trace lines, which lasts until a caller clears it, and registers
 * the type only once.
 */
#include "tests/support/TraceBehaviour.h"

#include "engine/core/TypeRegistry.h"

namespace qvtest {

std::vector<std::string>& TraceBehaviour::trace() {
    static std::vector<std::string> lines;
    return lines;
}

void TraceBehaviour::Register() {
    static const bool once = [] {
        engine::TypeRegistry::Register<TraceBehaviour>("TraceBehaviour");
        return true;
    }();
    (void)once;
}

}  // namespace qvtest
