#include "qv/menus/PlayerMenus.h"

#include "qv/cameras/MainCamera.h"
#include "qv/core/KickStarter.h"

namespace QV {

void PlayerMenus::OnInitPersistentEngine() {}

void PlayerMenus::CreateEventSystem() {}

void PlayerMenus::RecalculateAll() {
    // The playable screen area first: menus are placed within it.
    if (MainCamera* camera = KickStarter::mainCamera()) camera->RecalculateRects();
}

void PlayerMenus::ShowEnabledOnStartMenus() {}

void PlayerMenus::CheckForInput() {}

void PlayerMenus::UpdateAllMenus() {}

void PlayerMenus::UpdateLoadingMenus() {}

void PlayerMenus::DrawMenus() {}

void PlayerMenus::DrawLoadingMenus() {}

bool PlayerMenus::ArePauseMenusOn(Menu* /*excludingMenu*/) const { return false; }

void PlayerMenus::ResetInventoryBoxes() {}

void PlayerMenus::ClearParents() {}

void PlayerMenus::CloseInteractionMenus() {}

void PlayerMenus::DisableHotspotMenus() {}

void PlayerMenus::EnableInteractionMenus(Hotspot* /*hotspot*/) {}

void PlayerMenus::EnableInteractionMenus(InvInstance* invInstance) {
    SetInteractionMenus(true, nullptr, invInstance);
}

void PlayerMenus::SetInteractionMenus(bool /*turnOn*/, Hotspot* /*hotspot*/,
                                      InvInstance* /*invInstance*/) {}

bool PlayerMenus::IsCyclingInteractionMenu() const { return false; }

int PlayerMenus::GetElementOverCursorID() const { return -1; }

std::string PlayerMenus::GetHotspotLabel() const { return {}; }

std::vector<Menu*> PlayerMenus::GetMenus(bool /*includeDuplicatesAndCustom*/) const { return {}; }

bool PlayerMenus::DeselectEventSystemMenu(Menu* /*menu*/) { return false; }

void PlayerMenus::AssignSpeechToMenu(Speech* /*speech*/) {}

void PlayerMenus::RemoveSpeechFromMenu(Speech* /*speech*/) {}

void PlayerMenus::ForceOffSubtitles(SpeechMenuLimit /*speechMenuLimit*/) {}

}  // namespace QV
