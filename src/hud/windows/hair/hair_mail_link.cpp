/*
 * Turns a letter number into one of four outcomes, tested in a fixed order: a toast without a
 * postman, a toast while the postman is out, the postman's panel, or the mail box. Levels, the
 * recipe flag and the postman's time come from BeanManager, the clock from RedDotSystem.
 */
#include "hud/windows/hair/hair_mail_link.hpp"

#include <any>

#include "core/tables/data_manager.hpp"
#include "core/utils/utils.hpp"
#include "core/widgets/tips.hpp"
#include "core/windows/ui_managers.hpp"
#include "engine/core/errors.hpp"
#include "hud/red_dot_system.hpp"
#include "hud/windows/hair/hair_common.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace HairWindows;

namespace {
// The postman, who fetches letters.
constexpr int kPostman = 800;

// The game's clock, as the HUD reads it.
Engine::LocalTime now() {
  if (!RedDotSystem::Instance) throw Engine::NullReferenceError("RedDotSystem is NUll");
  return RedDotSystem::Instance->Now();
}
}  // namespace

void GoToMailBox(const std::string& calling, int letter) {
  if (letter < 1) return;
  BeanManager& store = BeanManager::Require();
  if (store.GetEmployeeLv(kPostman) < 1) {
    // The level 1 row serves just for the name in the toast; without that row the placeholder is
    // filled with empty text.
    const Employee* postman = DataManager::Require().GetEmployee(kPostman, 1);
    Tips::ShowTips(
        Utils::FillPlaceholders(Localise("key_ygjstj"), {postman ? Localise(postman->Name) : std::string()}));
    return;
  }
  UIManagers* ui = UIManagers::Instance;
  if (!ui) throw Engine::NullReferenceError("UIManagers is NUll");
  const Letter* row = &DataManager::Require().GetLetter(letter);
  if (store.GetAllLetterBean(letter).getteMiJi) {
    // The end time itself still counts as out, so the panel opens from the first moment after it.
    if (now() <= store.GetPostManWorkTime()) {
      Tips::ShowTips(Localise("key_tuixiaowork"));
      return;
    }
    ui->ShowPostManPanel(std::any(row));
    ui->HideAllWindow();
    return;
  }
  ui->ShowWindow(calling, "MailBoxPanel", std::any(row));
}

}  // namespace Lumen
