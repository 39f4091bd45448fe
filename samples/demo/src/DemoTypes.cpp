#include "samples/demo/src/DemoTypes.h"

namespace qvplay {

// Each of the sample's types registers itself in its own file (QV_REGISTER_TYPE), when the
// program starts; callers that ask for them by name find them there already.
void RegisterDemoTypes() {}

}  // namespace qvplay
