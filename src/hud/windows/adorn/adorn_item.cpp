#include "hud/windows/adorn/adorn_item.hpp"

#include "core/tables/data_manager.hpp"
#include "core/utils/utils.hpp"
#include "core/widgets/language_texts.hpp"
#include "core/widgets/multilingual.hpp"
#include "core/widgets/red_dot_node.hpp"
#include "core/windows/ui_managers.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"
#include "hud/red_dot_system.hpp"
#include "hud/windows/adorn/adorn_icon.hpp"
#include "hud/windows/adorn/adorn_rules.hpp"
#include "state/bean_manager.hpp"
#include "tutorial/guide_manager.hpp"

namespace Lumen {

using namespace Engine;

namespace {

constexpr int kEnglish = 10;

}  // namespace

void AdornItem::find() {
  if (found_) return;
  Object& o = object();
  NameLV = o.requireAt<Text>("Lv_Name");
  LV = o.requireAt<Text>("AdornIcon/LvBg/Lv");
  Attri_1 = o.requireAt<Text>("Attribute_1");
  AdornIcon = o.requireAt<Image>("AdornIcon/Icon");
  CostInfo = o.requireAt<ImageText>("AttributeBg_0/Attribute_0");
  redDotNode = o.requireAt<RedDotNode>("RedDotNode");
  imgLockMask = Handle<Object>(&o.child("LockMask"));
  itemBtn_ = Handle<Button>(&o.require<Button>());
  found_ = true;
  // The list fills its items while the window is still hidden, before they wake.
  imgLockMask->setActive(false);
  itemBtn_->onClick.add([this] { Utils::ButtonClick(object(), [this] { OnTap(); }); }, this);
}

Button* AdornItem::ItemBtn() const { return itemBtn_.get(); }
void AdornItem::ItemBtn(Button* b) { itemBtn_ = Handle<Button>(b); }

void AdornItem::awake() { find(); }

void AdornItem::SetData(const Lumen::Adorn& row) {
  find();
  BeanManager* store = BeanManager::Instance;
  DataManager* data = DataManager::Instance;
  if (!store || !data) throw NullReferenceError("AdornItem needs the store and the tables");
  const std::vector<Lumen::Adorn>* rows = data->GetAdorns(row.Group);
  if (!rows || rows->empty()) throw NotFoundError("no building rows for group " + std::to_string(row.Group));
  int level = store->GetAdornLv(row.Group);
  // A saved level past the table (a shortened table) shows the last row rather than nothing.
  level = std::clamp(level, 0, static_cast<int>(rows->size()) - 1);
  Adorn = &(*rows)[level];
  redDotNode->RedDotType = RedDot::Adorn;
  redDotNode->Group = row.Group;
  if (RedDotSystem::Instance) RedDotSystem::Instance->AddRedDot(*redDotNode);

  const int language = LanguageTexts::Instance ? LanguageTexts::Instance->Language() : kEnglish;
  NameLV->setText("<color=#679ACA>" + Localise(Adorn->Name) + "</Color>");
  if (language == kSimplifiedChinese)
    LV->setText(std::to_string(level) + "级");
  else
    LV->setText("Lv: " + std::to_string(level));
  imgLockMask->setActive(level == 0);
  if (LanguageTexts::Instance) {
    std::string lines = AdornAttributeLines(*Adorn, *rows, *data, *LanguageTexts::Instance);
    // The break after the last line would only make the text box shrink the lines to fit an empty one.
    while (!lines.empty() && lines.back() == '\n') lines.pop_back();
    Attri_1->setText(lines);
  }
  AdornIcon->setSprite(AdornSprite(world(), Lumen::AdornIcon(*Adorn, level, language == kEnglish)));
  AdornIcon->object().setActive(AdornIcon->sprite() != nullptr);
  if (Adorn->UnlockCost > 0)
    CostInfo->SetInfo(Utils::BigNumberToString(Adorn->UnlockCost), Utils::GetResSprite(world(), "Gold"), false);
  else
    CostInfo->SetInfo(Utils::BigNumberToString(Adorn->NormalUnlockCost), Utils::GetResSprite(world(), "Silver"), false);
}

void AdornItem::OnTap() {
  if (!Adorn) return;
  // While the tutorial leads to the first building (from the building button to its sheet) the other rows take no
  // tap, even while the list still pops in: another building's sheet would leave the tutorial nothing to point at.
  if (GuideManager* guide = GuideManager::Instance;
      guide && guide->RunGuide && (guide->GuideStep() == 1 || guide->GuideStep() == 2) && object().siblingIndex() != 0)
    return;
  BeanManager* store = BeanManager::Instance;
  UIManagers* ui = UIManagers::Instance;
  if (!store || !ui) throw NullReferenceError("AdornItem needs the store and the window manager");
  if (auto refusal =
          AdornTapRefusal(Adorn->Group, store->GetUnlockTherapeuticCentre(), store->GetUnlockPerfumeResearchCentre())) {
    ui->ShowWindow("AdornPanel", "DialogPanel", Localise(*refusal));
    return;
  }
  ui->ShowWindow("AdornPanel", "AdornInfoPanel", Adorn);
}

}  // namespace Lumen
