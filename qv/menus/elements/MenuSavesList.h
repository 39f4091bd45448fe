#pragma once
// The saves list element. Only its kind matters so far: a menu holding one is turned off
// whenever a game is loaded.

#include "qv/menus/MenuElement.h"

namespace QV {

class MenuSavesList : public MenuElement {};

}  // namespace QV
