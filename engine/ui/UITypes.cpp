/*
 * Enters the skin, the rectangle transform, the canvases, graphics, controls and event classes
 * into the type registry, each under a string equal to its class name. The work sits in the
 * initialiser of a function-local static, so the first call does it and later calls return at
 * once.
 */
#include "engine/ui/UITypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/gui/GUISkin.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

void RegisterUITypes() {
    // C++ runs this initialiser once even if several threads arrive together; the others wait for
    // it to finish. The bool exists only to give the lambda a place to run.
    static const bool once = [] {
        // The strings are separate from the C++ names: renaming a class leaves its registered name
        // as it was.
        TypeRegistry::Register<GUISkin>("GUISkin");
        TypeRegistry::Register<RectTransform>("RectTransform");
        TypeRegistry::Register<Canvas>("Canvas");
        TypeRegistry::Register<CanvasScaler>("CanvasScaler");
        TypeRegistry::Register<CanvasGroup>("CanvasGroup");
        TypeRegistry::Register<GraphicRaycaster>("GraphicRaycaster");
        TypeRegistry::Register<Image>("Image");
        TypeRegistry::Register<RawImage>("RawImage");
        TypeRegistry::Register<Text>("Text");
        TypeRegistry::Register<Selectable>("Selectable");
        TypeRegistry::Register<Button>("Button");
        TypeRegistry::Register<Toggle>("Toggle");
        TypeRegistry::Register<Slider>("Slider");
        TypeRegistry::Register<Scrollbar>("Scrollbar");
        TypeRegistry::Register<InputField>("InputField");
        TypeRegistry::Register<Dropdown>("Dropdown");
        TypeRegistry::Register<EventTrigger>("EventTrigger");
        TypeRegistry::Register<EventSystem>("EventSystem");
        TypeRegistry::Register<StandaloneInputModule>("StandaloneInputModule");
        return true;
    }();
    (void)once;
}

}  // namespace engine
