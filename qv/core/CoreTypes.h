#pragma once

namespace QV {

// Registers the framework core's own component types.
void RegisterCoreTypes();

// Registers every framework type that authored data may name (idempotent). Runners and tests
// call this once before loading a game.
void RegisterAllTypes();

}  // namespace QV
