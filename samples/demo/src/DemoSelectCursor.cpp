/*
 * Passes the icon ID to the player's cursor and logs the choice; without a cursor the step changes
 * and logs nothing, and returns 0 just the same.
 */
#include "samples/demo/src/DemoSelectCursor.h"

#include "engine/core/Log.h"
#include "engine/core/RegisterType.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/actionlists/Cutscene.h"
#include "qv/control/PlayerCursor.h"
#include "qv/core/KickStarter.h"

namespace qvplay {

float DemoSelectCursor::Run() {
    if (QV::PlayerCursor* cursor = QV::KickStarter::playerCursor()) {
        cursor->SetCursorFromID(iconID);
        engine::Log::Info("[Cursor] interaction icon " + std::to_string(iconID) + " chosen");
    }
    return 0.0f;
}

QV_REGISTER_TYPE(DemoSelectCursor);

}  // namespace qvplay
