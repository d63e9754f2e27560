/*
 * Binds the string a layout file writes for a component to the class that is created for it.
 */
#include "core/widgets/register_widgets.hpp"

#include "core/widgets/button_scale.hpp"
#include "core/widgets/multilingual.hpp"
#include "core/widgets/outline.hpp"
#include "core/widgets/red_dot_node.hpp"
#include "core/widgets/small_widgets.hpp"
#include "engine/core/layout.hpp"

namespace Lumen {

void registerWidgetTypes(Engine::Layouts& layouts) {
  layouts.registerType<Multilingual>("Multilingual");
  layouts.registerType<MultilingualImage>("MultilingualImage");
  layouts.registerType<ImageText>("ImageText");
  layouts.registerType<ButtonScale>("ButtonScale");
  layouts.registerType<OutLine>("OutLine");
  layouts.registerType<CircleOutline>("CircleOutline");
  layouts.registerType<RedDotNode>("RedDotNode");
  layouts.registerType<EventPenetrate>("EventPenetrate");
  // The string has to match the layout files letter for letter, so the spelling of names like this
  // one and `SafeSceen` is part of the file format. Renaming a class may leave its string as it
  // is; changing the string means changing the layouts too.
  layouts.registerType<RebuildFoce>("RebuildFoce");
  layouts.registerType<SafeSceen>("SafeSceen");
  layouts.registerType<tutLoopBG>("tutLoopBG");
  layouts.registerType<EventTriggerListener>("EventTriggerListener");
}

}  // namespace Lumen
