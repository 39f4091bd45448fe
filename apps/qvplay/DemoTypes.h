#pragma once

namespace qvplay {

// Registers the sample game's own script types (idempotent).
void RegisterDemoTypes();

}  // namespace qvplay
