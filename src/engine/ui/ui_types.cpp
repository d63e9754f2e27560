/*
 * Binds UI component classes to the text names under which the layout loader can create them as
 * elements of a layout. The caller passes in the Layouts registry and the function only adds
 * entries to it, so a layout that uses one of these names can be loaded only after this has run.
 */
#include "engine/core/layout.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "engine/ui/ui_system.hpp"

namespace Lumen::Engine {

void registerUiTypes(Layouts& layouts) {
  // The string is separate from the C++ name, so renaming a class must leave its string alone or
  // existing layouts stop matching.
  layouts.registerType<RectTransform>("RectTransform");
  layouts.registerType<Canvas>("Canvas");
  layouts.registerType<CanvasGroup>("CanvasGroup");
  layouts.registerType<RectMask>("RectMask");
  layouts.registerType<SafeArea>("SafeArea");
  layouts.registerType<TapFilter>("TapFilter");
  layouts.registerType<Image>("Image");
  layouts.registerType<ColorRect>("ColorRect");
  layouts.registerType<Text>("Text");
  layouts.registerType<Button>("Button");
  layouts.registerType<Toggle>("Toggle");
  layouts.registerType<ToggleGroup>("ToggleGroup");
  layouts.registerType<Slider>("Slider");
  layouts.registerType<Dropdown>("Dropdown");
  layouts.registerType<InputField>("InputField");
  layouts.registerType<ScrollRect>("ScrollRect");
  layouts.registerType<HorizontalLayoutGroup>("HorizontalLayoutGroup");
  layouts.registerType<VerticalLayoutGroup>("VerticalLayoutGroup");
  layouts.registerType<GridLayoutGroup>("GridLayoutGroup");
  layouts.registerType<ContentSizeFitter>("ContentSizeFitter");
  layouts.registerType<LayoutElement>("LayoutElement");
}

}  // namespace Lumen::Engine
