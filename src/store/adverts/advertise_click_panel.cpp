/*
 * Offers to start the current promotion by advert or by ad ticket. Opening it fills the text from
 * the row of the reached promotion level and reports the impression. The start itself belongs to
 * the HUD's MenuIcon: the advert button closes the window and hands over to it, while the ticket
 * button settles the ticket first and then calls the icon directly.
 */
#include "store/adverts/advertise_click_panel.hpp"

#include <algorithm>

#include "bridge/kelm_manager.hpp"
#include "core/tables/data_manager.hpp"
#include "core/tables/rows.hpp"
#include "core/utils/utils.hpp"
#include "core/widgets/language_texts.hpp"
#include "core/widgets/multilingual.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "hud/menu_icon.hpp"
#include "hud/window_parts/shop_section.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace Engine;

void AdvertiseClickPanel::Init() {
  Engine::Object* info = frameChild("Info");
  confirm = Handle<Engine::Object>(frameChild("Confirm"));
  jumpAd = Handle<Engine::Object>(frameChild("jumpAd"));
  if (!info || !confirm || !jumpAd) throw NotFoundError(object().path() + " lacks \"Info\", \"Confirm\" or \"jumpAd\"");
  information = Handle<Multilingual>(&info->require<Multilingual>());
  confirm->require<Button>().onClick.add([this] { OnConfirm(); }, this);
  jumpAd->require<Button>().onClick.add([this] { OnJumpAd(); }, this);
}

void AdvertiseClickPanel::UpdateUI() {
  const DataManager& data = DataManager::Require();
  const Advertise& row = data.GetAdvertise(BeanManager::Require().GetAdvertiseLV());
  // The row holds a text key for its name, so the name is translated before it goes into the
  // sentence.
  information->Language(
      Utils::FillPlaceholders(Localise("key_xcguanggao"), {Localise(row.Name), std::to_string(row.Number)}));
}

void AdvertiseClickPanel::WindowShowed() {
  if (KelmManager::Instance) KelmManager::Instance->OnEvent("", "", AdjustToken::ADJUST_2_ADVERTISING_VIDEO_AD_IMP);
}

void AdvertiseClickPanel::OnConfirm() {
  close();
  MenuIcon::AdvertiseADClick();
}

void AdvertiseClickPanel::OnJumpAd() {
  BeanManager& store = BeanManager::Require();
  // Players who can remove adverts skip both the ticket check and the deduction. For others, an
  // empty balance leads to the shop's ticket section, and a deduction the store refuses ends the
  // press with no promotion started.
  if (!store.IsCanRemoveAd()) {
    if (store.GetPlayerAdRoll() <= 0) {
      OpenShopOn(ShopItemEnum::AdRoll);
      return;
    }
    if (!store.AddPlayerAdRoll(-1)) return;
  }
  if (MenuIcon* icon = MenuIcon::Find("Advertise"))
    icon->OnAdvertiseADClick("");
  else
    Log::warning("no promotion button on the HUD to start the promotion");
  if (KelmManager::Instance) KelmManager::Instance->Event_ticket_use("advertising", 1);
  close();
}

}  // namespace Lumen
