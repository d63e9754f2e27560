/*
 * Ties seven layout type names to the C++ classes of the same spelling, one templated call each,
 * on the Layouts object passed in; the calls don't depend on one another's order.
 */
#include "hud/windows/mail/register_mail_types.hpp"

#include "engine/core/layout.hpp"
#include "hud/windows/mail/mail_windows.hpp"
#include "hud/windows/mail/postman_bag_panel.hpp"
#include "hud/windows/pary/pary_panel.hpp"

namespace Lumen {

void registerMailTypes(Engine::Layouts& layouts) {
  layouts.registerType<MailBoxPanel>("MailBoxPanel");
  layouts.registerType<MailItem>("MailItem");
  layouts.registerType<MijiItem>("MijiItem");
  layouts.registerType<MailInfoPanel>("MailInfoPanel");
  layouts.registerType<PostManBagPanel>("PostManBagPanel");
  layouts.registerType<MailMiJiItem>("MailMiJiItem");
  layouts.registerType<ParyPanel>("ParyPanel");
}

}  // namespace Lumen
