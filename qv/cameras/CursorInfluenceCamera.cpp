/*
 * Works out how far a camera's view leans toward the pointer, as an offset eased a little further
 * on each call. Awake puts a camera in a shared registry and OnDestroy takes it out, so that one
 * global variable can set the follow switch of them all. CreateRotationOffset reads that variable,
 * then the game state, and moves the stored offset toward the pointer, back to zero, or not at
 * all.
 */
#include "qv/cameras/CursorInfluenceCamera.h"

#include <algorithm>
#include <string_view>

#include "engine/math/Mathf.h"
#include "engine/render/Screen.h"
#include "qv/control/PlayerInput.h"
#include "qv/core/GameState.h"
#include "qv/core/KickStarter.h"
#include "qv/core/StateHandler.h"
#include "qv/variables/GVar.h"
#include "qv/variables/GlobalVariables.h"

namespace QV {

namespace {

std::vector<CursorInfluenceCamera*>& Registry() {
    // Never freed, so that what a host kept in a static destroys at exit still unregisters.
    static auto* cameras = new std::vector<CursorInfluenceCamera*>();
    return *cameras;
}

constexpr std::string_view kFollowCursor = "FollowCursor";

// The global variable "FollowCursor", found by name only when the list of globals changes
// (or the entry found last no longer carries the name).
const GVar* FollowCursorVariable() {
    // The two pointers are only compared, never dereferenced, so they may outlive the list they
    // came from.
    static const std::vector<GVar>* list = nullptr;
    static const GVar* data = nullptr;
    static size_t size = 0;
    static int index = -1;
    const std::vector<GVar>* vars = GlobalVariables::GetAllVars();
    if (!vars) return nullptr;
    const bool sameList = vars == list && vars->data() == data && vars->size() == size;
    // A remembered miss also ends here, which keeps the negative index out of the lookup below.
    if (sameList && index < 0) return nullptr;
    if (sameList && (*vars)[static_cast<size_t>(index)].label == kFollowCursor) {
        return &(*vars)[static_cast<size_t>(index)];
    }
    list = vars;
    data = vars->data();
    size = vars->size();
    index = -1;
    for (size_t i = 0; i < vars->size(); ++i) {
        if ((*vars)[i].label == kFollowCursor) {
            index = static_cast<int>(i);
            return &(*vars)[i];
        }
    }
    return nullptr;
}

}  // namespace

const std::vector<CursorInfluenceCamera*>& CursorInfluenceCamera::All() {
    return Registry();
}

// An override in a derived camera must call this one, or the global variable's value never reaches
// that camera.
void CursorInfluenceCamera::Awake() {
    Registry().push_back(this);
    _Camera::Awake();
}

void CursorInfluenceCamera::OnDestroy() {
    auto& all = Registry();
    // Does nothing for a camera that was never registered, and keeps the order of the rest.
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

engine::Vector2 CursorInfluenceCamera::CreateRotationOffset() {
    if (!followCursor) return {0.0f, 0.0f};

    // A game without the variable leaves the lean to each camera's own switch.
    if (const GVar* variable = FollowCursorVariable()) {
        const bool follow = variable->BooleanValue();
        for (CursorInfluenceCamera* camera : Registry()) camera->followCursor = follow;
        // Switched off: the lean stays where it was.
        if (!follow) return actualCursorOffset;
    }
    if (cursorInfluenceDuringCutscenes) {
        // Clearing the old switch makes this happen once, so a cutsceneBehaviour set later is not
        // overwritten.
        cursorInfluenceDuringCutscenes = false;
        cutsceneBehaviour = CutsceneBehaviour::Allow;
    }

    const StateHandler* handler = KickStarter::stateHandler();
    const GameState state = handler ? handler->gameState() : GameState::Normal;
    const bool inGameplay = !handler || handler->IsInGameplay();
    // With no state handler the game counts as in play. A Freeze behaviour matches neither branch
    // below, so the offset keeps its value.
    const bool follows =
        inGameplay ||
        (state == GameState::DialogOptions && conversationBehaviour == CutsceneBehaviour::Allow) ||
        (state == GameState::Cutscene && cutsceneBehaviour == CutsceneBehaviour::Allow) ||
        (state == GameState::Paused && updateWhilePaused);
    // The share of the remaining gap closed by this call; the upper limit stops the lean from
    // overshooting its goal.
    const float factor = std::clamp(LerpSpeed(followCursorSpeed), 0.0f, 1.0f);
    if (follows) {
        const PlayerInput* input = KickStarter::playerInput();
        const engine::Vector2 pointer = input ? input->mousePosition : engine::Vector2(0.0f);
        // Halves by integer division, as the screen's own centre is found.
        const float halfWidth = static_cast<float>(engine::Screen::width() / 2);
        const float halfHeight = static_cast<float>(engine::Screen::height() / 2);
        // Zero at the centre, -1 and 1 at the edges: on a screen 1920 wide, a pointer at 1440
        // gives 1440 / 960 - 1 = 0.5, which an influence of 0.3 turns into 0.15.
        float d = pointer.x / halfWidth - 1.0f;
        float e = pointer.y / halfHeight - 1.0f;
        if (d * d + e * e < 1.96f) {
            // The upper limit is raised to at least the lower one because std::clamp is undefined
            // for reversed bounds.
            if (constrainCursorInfluenceX)
                d = std::clamp(d, limitCursorInfluenceX.x,
                               std::max(limitCursorInfluenceX.x, limitCursorInfluenceX.y));
            if (constrainCursorInfluenceY)
                e = std::clamp(e, limitCursorInfluenceY.x,
                               std::max(limitCursorInfluenceY.x, limitCursorInfluenceY.y));
        }
        const engine::Vector2 wanted(d * cursorInfluence.x, e * cursorInfluence.y);
        actualCursorOffset += (wanted - actualCursorOffset) * factor;
    } else if ((state == GameState::Cutscene && cutsceneBehaviour == CutsceneBehaviour::Reset) ||
               (state == GameState::DialogOptions &&
                conversationBehaviour == CutsceneBehaviour::Reset)) {
        // Shrinks toward zero by the same share: with a factor of 0.25, an offset of 0.2 becomes
        // 0.15.
        actualCursorOffset -= actualCursorOffset * factor;
    }
    return actualCursorOffset;
}

}  // namespace QV
