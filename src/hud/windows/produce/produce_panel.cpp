/*
 * Shows one production offer and starts it when the player confirms. UpdateUI copies the
 * ProduceContext out of the window's argument and fills the texts from the tables and the saved
 * building level; OnConfirmClick works from that copy, takes the silver, stores the finishing time
 * and tells the opener through the produced callback. Apart from this, Init subscribes to data
 * changes, which WindowsDestroy ends.
 */
#include "hud/windows/produce/produce_panel.hpp"

#include "bridge/kelm_manager.hpp"
#include "core/game_manager.hpp"
#include "core/tables/data_manager.hpp"
#include "core/utils/utils.hpp"
#include "core/widgets/multilingual.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"
#include "floor/backyard/manufactory.hpp"
#include "hud/windows/adorn/adorn_icon.hpp"
#include "hud/windows/bag/item_pictures.hpp"
#include "state/achieve_manager.hpp"
#include "state/bean_manager.hpp"
#include "tutorial/guide_manager.hpp"

namespace Lumen {

using namespace Engine;

namespace {

// Bag changes count for this achievement and this kind of daily task.
constexpr const char* kHandlingAchieve = "1400";
constexpr int kHandlingDailyTask = 10;

}  // namespace

void ProducePanel::load(const Properties& p) {
  BasicWindow::load(p);
  GreenColor = p.color("GreenColor", GreenColor);
  GrayColor = p.color("GrayColor", GrayColor);
}

void ProducePanel::Init() {
  Engine::Object& root = object();
  Engine::Object* frameTitle = frameChild("TitleBG/Title");
  // The title is sought through the frame and may be absent, so it is checked here; UpdateUI then
  // uses it unchecked.
  if (!frameTitle) throw NotFoundError(root.path() + " has no title");
  title = &frameTitle->require<Multilingual>();
  level = root.requireAt<Text>("SubTitle/SubTitleTxt");
  infoText = root.requireAt<Text>("InfoRow/InfoTxt");
  productIcon = root.requireAt<Image>("InfoRow/ProductIcon");
  cost = root.requireAt<Text>("Confirm/ConfirmInfo/Cost");
  costIcon = root.requireAt<Image>("Confirm/ConfirmInfo/CostIcon");
  icon = root.requireAt<Image>("IconBg/Icon");
  confirmDisable = root.requireAt<Image>("Confirm/Disable");
  confirm = root.requireAt<Button>("Confirm");
  confirm->onClick.add([this] { OnConfirmClick(); }, this);
  // Without a GameManager subscription_ stays 0 and bag changes go uncounted by this window.
  if (GameManager* game = GameManager::Instance)
    subscription_ =
        game->DataModifyHandle.add([this](Bean bean, const std::string& value) { BagDataModify(bean, value); }, this);
}

// The handler captures this window, so it must be removed before the window is gone. Zeroing the
// number makes a repeated call do nothing.
void ProducePanel::WindowsDestroy() {
  if (subscription_ && GameManager::Instance) GameManager::Instance->DataModifyHandle.remove(subscription_);
  subscription_ = 0;
}

void ProducePanel::UpdateUI() {
  // The pointer form of any_cast gives null for another type instead of throwing; the context is
  // then emptied, so a confirm cannot act on an earlier show's offer.
  const auto* context = std::any_cast<ProduceContext>(&Object);
  produceContext = context ? std::optional<ProduceContext>(*context) : std::nullopt;
  if (!produceContext || !produceContext->adorn) return;
  const Adorn& adorn = *produceContext->adorn;
  BeanManager& store = BeanManager::Require();
  const DataManager& data = DataManager::Require();
  int lv = store.GetAdornLv(adorn.Group);
  title->SetKey(adorn.Name);
  level->setText("LV." + std::to_string(adorn.Level));
  icon->setSprite(AdornSprite(world(), AdornIcon(adorn, lv)));
  const Product& product = data.GetProduct(adorn.ItemGroup, lv);
  productIcon->setSprite(ItemPictures::Product(world(), product));
  infoText->setText(Utils::FillPlaceholders(
      data.GetLanguageTxt("key_productedinfo"),
      {std::to_string(product.Level), data.GetLanguageTxt(product.Name), std::to_string(adorn.MakeTime)}));
  cost->setText(Utils::BigNumberToString(adorn.MakeCost));
  costIcon->setSprite("ui/icon_silver");
  // Silver equal to the cost is enough: 500 pays for 500.
  bool canPay = store.GetPlayerSilver() >= adorn.MakeCost;
  confirm->interactable = canPay;
  confirmDisable->object().setActive(!canPay);
  cost->style.outlineColor = canPay ? GreenColor : GrayColor;
  if (GuideManager* guide = GuideManager::Instance) guide->HideDialog();
}

void ProducePanel::OnConfirmClick() {
  if (!produceContext || !produceContext->adorn) return;
  const Adorn& adorn = *produceContext->adorn;
  BeanManager& store = BeanManager::Require();
  // Payment comes first and can be refused, as the silver may have changed since UpdateUI enabled
  // the button. A refusal leaves the building and the window as they were.
  if (!store.AddPlayerSilver(-static_cast<int64_t>(adorn.MakeCost))) return;
  const char* place = manufactoryServerComponent::Place(adorn.Group);
  // An empty place name means the spending is not reported.
  if (KelmManager::Instance && *place) KelmManager::Instance->Event_bill_use(place, adorn.MakeCost);
  // Stores the moment the batch is ready, not its length: with a MakeTime of 30 that is thirty
  // minutes from now.
  store.SetAdornProductTime(adorn.Group,
                            store.Now() + std::chrono::duration_cast<Ticks>(std::chrono::minutes(adorn.MakeTime)));
  const Product& product = DataManager::Require().GetProduct(adorn.ItemGroup, store.GetAdornLv(adorn.Group));
  if (produceContext->produced) produceContext->produced(product);
  close();
}

// Adds one per Bag notification, whatever the value says; changes to other beans are ignored.
void ProducePanel::BagDataModify(Bean bean, const std::string&) {
  if (bean != Bean::Bag) return;
  AchieveManager::UpdateAchieve(kHandlingAchieve, 1);
  BeanManager::Require().AddDailyTaskFinishValue(kHandlingDailyTask, 1, -1);
}

}  // namespace Lumen
