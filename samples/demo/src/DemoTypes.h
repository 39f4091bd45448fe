#pragma once

namespace qvplay {

// The sample game's own script types register themselves when the program starts
// (QV_REGISTER_TYPE in each one's file); this asks for nothing more and stays for callers.
void RegisterDemoTypes();

}  // namespace qvplay
