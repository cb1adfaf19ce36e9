/*
 * Registers the object library and then the UI component types, at most once per process. The
 * include list and the registration list go together, so a new component type needs a line in
 * both.
 */
#include "engine/ui/UiLibrary.h"

#include <mutex>

#include "engine/object/ObjectLibrary.h"
#include "engine/object/TypeInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

void RegisterUiLibrary() {
  static std::once_flag once;
  // Repeated and concurrent calls are allowed: a caller that arrives during the first run waits
  // for it, so the types are registered by the time any call returns. If registration throws, the
  // flag stays unset and the next call runs the whole list again.
  std::call_once(once, [] {
    // Inside the same block, so one call to this function covers both libraries.
    RegisterObjectLibrary();
    RegisterType<Button>();
    RegisterType<Canvas>();
    RegisterType<CanvasGroup>();
    RegisterType<CanvasScaler>();
    RegisterType<EventTrigger>();
    RegisterType<Graphic>();
    RegisterType<GraphicRaycaster>();
    RegisterType<GridLayoutGroup>();
    RegisterType<HorizontalLayoutGroup>();
    RegisterType<HorizontalOrVerticalLayoutGroup>();
    RegisterType<Image>();
    RegisterType<InputField>();
    RegisterType<LayoutElement>();
    RegisterType<LayoutGroup>();
    RegisterType<Mask>();
    RegisterType<RawImage>();
    RegisterType<RectTransform>();
    RegisterType<ScrollRect>();
    RegisterType<Scrollbar>();
    RegisterType<Selectable>();
    RegisterType<Slider>();
    RegisterType<Text>();
    RegisterType<Toggle>();
    RegisterType<ToggleGroup>();
    RegisterType<VerticalLayoutGroup>();
  });
}

}  // namespace engine
