/*
 * Dresses a hairstyle slot in one of two looks, chosen by whether the saved level of the style's
 * group is above 0. SetData does all of it and can be called again on the same slot, since it sets
 * each varying part both ways.
 */
#include "hud/windows/barber/barber_hair_item.hpp"

#include "core/tables/data_manager.hpp"
#include "core/utils/utils.hpp"
#include "core/widgets/multilingual.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"
#include "hud/windows/hair/hair_common.hpp"
#include "hud/windows/hair/hair_panel.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace Engine;
using namespace HairWindows;

void BarBerHairItem::load(const Properties& p) {
  UnLockBg = p.text("unlockBg", "ui/hair/card_unknown");
  HairIconGo = p.text("dragTemplate", HairIconGo);
}

void BarBerHairItem::awake() {
  // SetData calls this too, so a slot can be filled before it wakes. The guard also protects the
  // two outline widths: read again after an unresearched style had set them to 0, the layout's
  // values would be lost.
  if (bound_) return;
  Object& o = object();
  ItemBg = Handle<Image>(&o.require<Image>());
  HairName = o.requireAt<Multilingual>("HairName");
  HairOutNum = o.requireAt<ImageText>("HairOutNum");
  HairOutCoinIcon = o.requireAt<Image>("HairOutNum/Image");
  HairIcon = o.requireAt<Image>("HairIcon");
  if (Object* mark = o.find("Mark")) Mark = Handle<Object>(mark);
  NameOutLine = HairName->text().style.outlineWidth;
  CostOutLine = HairOutNum->object().child("MultilingualTxt").require<Text>().style.outlineWidth;
  bound_ = true;
}

void BarBerHairItem::onEnable() {
  // Read only as the slot comes into view; a later change of IsChangeHair does not reach a slot
  // already showing.
  if (Mark) Mark->setActive(HairPanel::Instance && HairPanel::Instance->IsChangeHair);
}

void BarBerHairItem::SetData(const Hair& hair) {
  awake();
  CurrHair = &hair;
  HairGroup = hair.Group;
  HairLv = BeanManager::Require().GetHairLv(hair.Group);
  bool researched = HairLv > 0;

  HairName->SetKey(hair.Name);
  HairOutNum->SetInfo(Utils::BigNumberToString(hair.Output), CurrencySprite(hair.OutputType != 0 ? "Gold" : "Silver"),
                      false);
  HairIcon->setSprite(HairPicture(hair.Group, researched));
  if (researched) {
    ItemBg->setSprite(QualityCard(hair.Quality));
  } else {
    ItemBg->setSprite(UnLockBg);
  }
  // The fee is filled in above in either case and only hidden here.
  HairOutNum->object().setActive(researched);

  Color ink = Utils::HexToColor(researched ? "#FFFFFF" : "#7c5245");
  Text& name = HairName->text();
  Text& fee = HairOutNum->object().child("MultilingualTxt").require<Text>();
  name.color = ink;
  HairOutNum->SetColor(ink);
  name.style.outlineWidth = researched ? NameOutLine : 0;
  fee.style.outlineWidth = researched ? CostOutLine : 0;
}

}  // namespace Lumen
