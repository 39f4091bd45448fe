#include "qv/save/Options.h"

namespace QV {

int Options::GetLanguage() { return 0; }

void Options::OnInitPersistentEngine() {}

void Options::SavePrefs(bool /*saveVariables*/) {}

}  // namespace QV
