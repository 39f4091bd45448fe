#pragma once
// Plays a game folder headless: loads it, opens its first (or chosen) scene, steps frames and
// prints the log.

#include <string>
#include <vector>

namespace qvplay {

// Returns the process exit code: 0 on a clean run, 1 when the game cannot be loaded, 2 for
// bad options.
int Run(const std::vector<std::string>& args);

}  // namespace qvplay
