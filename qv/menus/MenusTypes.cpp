/*
 * Puts the menu behaviours and the menu element kinds into the engine's type registry, each under
 * a fixed string. The classes are passed as template arguments, so the headers that define them
 * are included here, and a new kind needs both its include and its Register line. The function has
 * to run before anything looks one of these names up.
 */
#include "qv/menus/MenusTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Font.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/characters/Char.h"
#include "qv/menus/AutoCorrectUIDimensions.h"
#include "qv/menus/LoadingMenuDisabler.h"
#include "qv/menus/MenuActionList.h"
#include "qv/menus/MenuPreview.h"
#include "qv/menus/MenuSystem.h"
#include "qv/menus/MousewheelScrollingUI.h"
#include "qv/menus/OptionalMouseInputModule.h"
#include "qv/menus/PlayerMenus.h"
#include "qv/menus/UISlotClick.h"
#include "qv/menus/UISlotClickRight.h"
#include "qv/menus/elements/MenuButton.h"
#include "qv/menus/elements/MenuCrafting.h"
#include "qv/menus/elements/MenuCycle.h"
#include "qv/menus/elements/MenuDialogList.h"
#include "qv/menus/elements/MenuDrag.h"
#include "qv/menus/elements/MenuGraphic.h"
#include "qv/menus/elements/MenuInput.h"
#include "qv/menus/elements/MenuInteraction.h"
#include "qv/menus/elements/MenuInventoryBox.h"
#include "qv/menus/elements/MenuJournal.h"
#include "qv/menus/elements/MenuLabel.h"
#include "qv/menus/elements/MenuProfilesList.h"
#include "qv/menus/elements/MenuSavesList.h"
#include "qv/menus/elements/MenuSlider.h"
#include "qv/menus/elements/MenuTimer.h"
#include "qv/menus/elements/MenuToggle.h"

namespace QV {

// Can be called from several places: the first call does the work and later ones return at once,
// so no name is registered twice.
void RegisterMenusTypes() {
    static bool registered = false;
    if (registered) return;
    // Set before the first Register, so a call that came back here during registration would
    // return instead of starting over.
    registered = true;
    // The string is written out apart from the class name. Renaming a class in C++ therefore
    // leaves its registered name as it was, and changing the string cuts off data that still uses
    // the old one.
    engine::TypeRegistry::Register<PlayerMenus>("PlayerMenus");
    engine::TypeRegistry::Register<MenuSystem>("MenuSystem");
    engine::TypeRegistry::Register<MenuPreview>("MenuPreview");
    engine::TypeRegistry::Register<MenuActionList>("MenuActionList");
    engine::TypeRegistry::Register<UISlotClick>("UISlotClick");
    engine::TypeRegistry::Register<UISlotClickRight>("UISlotClickRight");
    engine::TypeRegistry::Register<OptionalMouseInputModule>("OptionalMouseInputModule");
    engine::TypeRegistry::Register<MousewheelScrollingUI>("MousewheelScrollingUI");
    engine::TypeRegistry::Register<AutoCorrectUIDimensions>("AutoCorrectUIDimensions");
    engine::TypeRegistry::Register<LoadingMenuDisabler>("LoadingMenuDisabler");
    // The element kinds, by the "type" authored menus give them.
    engine::TypeRegistry::Register<MenuElement>("MenuElement");
    // These strings are matched against authored menus, so they have to stay as those menus spell
    // them.
    engine::TypeRegistry::Register<MenuButton>("MenuButton");
    engine::TypeRegistry::Register<MenuLabel>("MenuLabel");
    engine::TypeRegistry::Register<MenuGraphic>("MenuGraphic");
    engine::TypeRegistry::Register<MenuDialogList>("MenuDialogList");
    engine::TypeRegistry::Register<MenuSavesList>("MenuSavesList");
    engine::TypeRegistry::Register<MenuProfilesList>("MenuProfilesList");
    engine::TypeRegistry::Register<MenuCrafting>("MenuCrafting");
    engine::TypeRegistry::Register<MenuJournal>("MenuJournal");
    engine::TypeRegistry::Register<MenuTimer>("MenuTimer");
    engine::TypeRegistry::Register<MenuInventoryBox>("MenuInventoryBox");
    engine::TypeRegistry::Register<MenuToggle>("MenuToggle");
    engine::TypeRegistry::Register<MenuSlider>("MenuSlider");
    engine::TypeRegistry::Register<MenuCycle>("MenuCycle");
    engine::TypeRegistry::Register<MenuInput>("MenuInput");
    engine::TypeRegistry::Register<MenuDrag>("MenuDrag");
    engine::TypeRegistry::Register<MenuInteraction>("MenuInteraction");
}

}  // namespace QV
