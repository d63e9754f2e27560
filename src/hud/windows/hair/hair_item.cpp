/*
 * Fills and runs one catalogue row. SetData binds the child objects through awake, takes the
 * style's row, and draws the card, picture, price and padlock from that row and the level saved in
 * BeanManager. OnItemClick then reads what SetData left behind: the padlock's active flag decides
 * whether the tap counts, and CurrHair is what the detail window receives. The static
 * HairPanel::Instance is the shared state that diverts a tap to the custom order.
 */
#include "hud/windows/hair/hair_item.hpp"

#include <any>

#include "core/tables/data_manager.hpp"
#include "core/utils/utils.hpp"
#include "core/widgets/multilingual.hpp"
#include "core/widgets/red_dot_node.hpp"
#include "core/windows/ui_managers.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"
#include "hud/red_dot_system.hpp"
#include "hud/windows/hair/custom_hairstyle.hpp"
#include "hud/windows/hair/hair_common.hpp"
#include "hud/windows/hair/hair_panel.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace Engine;
using namespace HairWindows;

namespace {

// Splits on single spaces and drops empty pieces. For "card_a  card_b" the first pass cuts at 6;
// the second finds a space at 7, where the piece would be empty, and adds nothing; the third takes
// 8 to 14. The index then becomes 15, past the size, and the loop ends.
std::vector<std::string> words(const std::string& text) {
  std::vector<std::string> out;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find(' ', at);
    if (end == std::string::npos) end = text.size();
    if (end > at) out.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return out;
}

}  // namespace

void HairItem::load(const Properties& p) { ItemBgImg = words(p.text("itemBg")); }

void HairItem::awake() {
  // SetData calls this by hand, so it can run more than once; without the flag each run would add
  // another click action.
  if (bound_) return;
  Object& o = object();
  Background = Handle<Image>(&o.require<Image>());
  costBg = Handle<Object>(&o.child("costBg"));
  Quality = Handle<Object>(&o.child("Quality"));
  Name = o.requireAt<Text>("Name");
  Icon = o.requireAt<Image>("Icon");
  Lock = Handle<Object>(&o.child("Lock"));
  CostNum = o.requireAt<ImageText>("ConstNum");
  Upgrade = Handle<Object>(&o.child("Upgrade"));
  redDotNode = o.requireAt<RedDotNode>("RedDotNode");
  Mark = Handle<Object>(&o.child("Mark"));
  Number = o.requireAt<Text>("Mark/Number");
  ItemBtn = Handle<Button>(&o.require<Button>());
  Mark->setActive(false);
  ItemBtn->onClick.add([this] { OnItemClick(); }, this);
  bound_ = true;
}

void HairItem::SetData(const Hair& row) {
  awake();
  CurrHair = &row;
  Name->setText(Localise(row.Name));
  redDotNode->Create();
  redDotNode->RedDotType = RedDot::Hair;
  redDotNode->Group = row.Group;
  if (RedDotSystem::Instance) RedDotSystem::Instance->AddRedDot(*redDotNode);

  // Type 0 is silver and 3 is gems; any other type, -1 included, gets the gold picture.
  const char* currency = row.UnlockCostType == 0 ? "Silver" : row.UnlockCostType == 3 ? "Gems" : "Gold";
  CostNum->SetInfo(Utils::BigNumberToString(row.UnlockCost), CurrencySprite(currency), false);
  // This flag is also the row's lock state: OnItemClick tests the padlock object, not Story.
  Lock->setActive(row.Story > 0);

  bool researched = BeanManager::Require().GetHairLv(row.Group) >= 1;
  Icon->setSprite(HairPicture(row.Group, researched));
  Object& price = CostNum->object();
  if (researched) {
    Background->setSprite(QualityCard(row.Quality));
    price.setActive(true);
    costBg->setActive(true);
    CostNum->SetColor(Utils::HexToColor("#FFFFFF"));
  } else {
    // Element 1 is read below, so itemBg must hold at least two words.
    if (ItemBgImg.size() < 2) throw NotFoundError(object().path() + ": no card for a style not researched");
    Background->setSprite(ItemBgImg[1]);
    // The price of research is the detail window's business; the row shows none, nor the pill it sits on.
    price.setActive(false);
    costBg->setActive(false);
    CostNum->SetColor(Utils::HexToColor("#7c5245"));
  }
  Name->color = Utils::HexToColor("#FFFFFF");
  Quality->setActive(false);
  // A price of 0 hides the number and its pill even on a researched style, undoing the
  // setActive(true) above.
  if (row.UnlockCost == 0) {
    price.setActive(false);
    costBg->setActive(false);
  }
}

void HairItem::OnItemClick() {
  // A style not offered yet takes no tap, not even into the custom order.
  if (Lock && Lock->activeSelf()) return;
  // While the custom order's styles are being chosen the tap belongs to the order.
  if (HairPanel* panel = HairPanel::Instance; panel && panel->IsChangeHair) {
    Utils::ButtonClick(object());
    if (panel->CustomHair) panel->CustomHair->OnPick(*this);
    return;
  }
  if (!CurrHair) return;
  // The action captures the row pointer, not the item, so a later SetData cannot change which
  // style it opens.
  const Hair* row = CurrHair;
  Utils::ButtonClick(object(), [row] {
    if (!UIManagers::Instance) throw NullReferenceError("UIManagers is NUll");
    UIManagers::Instance->ShowWindow("HairPanel", "HairInfoPanel", std::any(row));
  });
}

}  // namespace Lumen
