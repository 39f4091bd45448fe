#pragma once
// The runner's entry: the tools that do not play (the data-format reference, the check of a
// game folder), else a run of the game.

#include <string>
#include <vector>

namespace qvplay {

// The process exit code, as Run's; the tools give 0 when all is well.
int Main(const std::vector<std::string>& args);

}  // namespace qvplay
