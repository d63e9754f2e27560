/*
 * Fills the card from the customer row in the window's context and pays out the reward from it.
 * UpdateUI first writes the row's texts and requirements, then reads from the saved state whether
 * the kind was served and its reward claimed, and the later steps overwrite what the earlier ones
 * showed. The order of those steps therefore matters. The row is remembered in CurrCustomer, which
 * the claim button's handler uses before it saves and closes.
 */
#include "hud/windows/custom/custom_info_panel.hpp"

#include "core/utils/utils.hpp"
#include "core/widgets/multilingual.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "hud/windows/custom/customer_card.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace Engine;

namespace {

// Returns at least one part, an empty one for empty text, so front() on the result is valid.
// Unlike a getline loop it keeps the empty part after a comma at the end.
std::vector<std::string> split(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  for (;;) {
    size_t comma = text.find(',', start);
    out.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) return out;
    start = comma + 1;
  }
}

}  // namespace

void CustomInfoPanel::Init() {
  // The paths have to match the layout's object names letter for letter, unusual spellings
  // included.
  auto text = [this](const char* path) { return Handle<Multilingual>(&object().child(path).require<Multilingual>()); };
  auto node = [this](const char* path) { return Handle<Engine::Object>(&object().child(path)); };
  Name = text("IconBg/TitleBg/ItemName");
  Info = text("IconBg/DescribeBg/ItemDescribe");
  LikeHair = text("Infotmation/A/MultilingualTxt");
  NeedPrestige = text("Infotmation/B/GameObject/MultilingualTxt");
  NeedHair = text("Infotmation/C/MultilingualTxt");
  NeedAdorn = text("Infotmation/D/MultilingualTxt");
  LikeHairGo = node("Infotmation/A");
  NeedPrestigeGo = node("Infotmation/B");
  NeedHairGo = node("Infotmation/C");
  NeedAdornGo = node("Infotmation/D");
  Need = text("Infotmation/Image/Need");
  Desc = text("Infotmation/Image/Desc");
  RewardNum = text("Image/MultilingualTxt");
  RewardIcon = Handle<Image>(&object().child("Image/Image").require<Image>());
  CustomerIcon = Handle<Image>(&object().child("IconBg/ItemIcon/Icon").require<Image>());
  RewardGo = node("Image");
  GetRewardEnable = Handle<Button>(&object().child("GetReward/Enable").require<Button>());
  GetRewardDisable = node("GetReward/Disable");
  Store = node("IconBg/Sotre");
  GetRewardEnable->onClick.add([this] { OnGetRewardClick(); }, this);
  // The store badge is a button that answers nothing.
  if (auto* store = Store->get<Button>()) store->onClick.add([] {}, this);
}

void CustomInfoPanel::UpdateUI() {
  if (!DataManager::Instance || !BeanManager::Instance) throw NullReferenceError("customer card without tables");
  const DataManager& data = *DataManager::Instance;
  BeanManager& store = *BeanManager::Instance;
  const Customer& row = CustomerFromContext(Object);
  // The address is kept, not a copy, so the row must stay alive until the claim button has been
  // handled.
  CurrCustomer = &row;
  RewardGo->setActive(true);
  Name->SetKey(row.Name);
  Info->SetKey(row.Description);

  // Each requirement is emptied and hidden before its test, so a card filled again for another
  // customer keeps nothing of the previous one. A value of -1 means there is no such requirement.
  LikeHair->SetKey("");
  LikeHairGo->setActive(false);
  if (row.HairChose != "-1") {
    LikeHair->SetKey(LikedHairNames(data, row));
    LikeHairGo->setActive(true);
  }
  NeedPrestige->SetKey("");
  NeedPrestigeGo->setActive(false);
  if (row.UnlockPrestige != -1) {
    NeedPrestige->SetKey(std::to_string(row.UnlockPrestige));
    NeedPrestigeGo->setActive(true);
  }
  NeedHairGo->setActive(false);
  NeedHair->SetKey("");
  if (row.UnlockHair != -1) {
    const Hair* hair = data.GetHair(row.UnlockHair, 0);
    if (!hair) throw NotFoundError("hairstyle " + std::to_string(row.UnlockHair) + " needed by a customer");
    NeedHair->SetKey(hair->Name);
    NeedHairGo->setActive(true);
  }
  NeedAdorn->SetKey("");
  NeedAdornGo->setActive(false);
  // A cell left out of the table is no need, as "-1" is.
  if (!row.UnlockAdorn.empty() && row.UnlockAdorn != "-1") {
    // Only the first number counts: "1203,2" looks up building 1203. Text that doesn't start with
    // a number makes stoi throw.
    int group = std::stoi(split(row.UnlockAdorn).front());
    const Adorn* adorn = data.GetAdorn(group, 0);
    if (!adorn) throw NotFoundError("building " + std::to_string(group) + " needed by a customer");
    NeedAdorn->SetKey(adorn->Name);
    NeedAdornGo->setActive(true);
  }

  RewardNum->SetKey(std::to_string(row.reward));
  // Without a sprite for this reward type the icon keeps the picture it has.
  if (const Sprite* icon = RewardSprite(world(), row.type)) RewardIcon->setSprite(icon);

  bool needShown = row.UnlockAdvertise != -1;
  Need->object().setActive(needShown);
  if (needShown)
    Need->Language(Utils::FillPlaceholders(data.GetLanguageTxt("key_xyxc"),
                                           {data.GetLanguageTxt(data.GetAdvertise(row.UnlockAdvertise).Name)}));
  bool skillShown = row.SkillVal != "-1";
  Desc->object().setActive(skillShown);
  if (skillShown) {
    std::vector<std::string> v = split(row.SkillVal);
    // Gives the text exactly two values: "5" becomes "5" and an empty string, and a third value is
    // dropped.
    v.resize(2);
    Desc->Language(Utils::FillPlaceholders(data.GetLanguageTxt(row.SkillDesc), v));
  }
  // The two lines share this parent, which goes only when both are hidden.
  Need->object().parent()->setActive(needShown || skillShown);

  ShowCustomerPicture(*CustomerIcon, row.Icon);
  bool served = store.GetCustomerAttended(row.Group);
  // The button and the reward show only between the first service and the claim: before it
  // `served` is false, after it the claimed flag is set.
  bool claimable = served && !store.GetCustomerGetedReward(row.Group);
  GetRewardEnable->interactable = claimable;
  GetRewardEnable->object().setActive(claimable);
  GetRewardDisable->setActive(false);
  RewardGo->setActive(claimable);
  Store->setActive(false);
  // A reward of -1 means there is nothing to pay, so opening the card of a served kind marks it as
  // claimed without a click.
  if (claimable && row.reward == -1) store.SetCustomerGetedReward(row.Group, true);
  // Has to follow the normal name, description and portrait, which it replaces; the requirements
  // stay as filled.
  if (!served) {
    Name->SetKey(kUnknownCustomerText);
    Info->SetKey(kUnknownCustomerText);
    ShowCustomerPicture(*CustomerIcon, kUnknownCustomerPicture);
  }
  // Has to follow the claimable state, which has just switched the button and the reward on for a
  // served kind even if its reward is -1.
  if (row.reward == -1) {
    Store->setActive(false);
    GetRewardEnable->object().setActive(false);
    GetRewardDisable->setActive(false);
    RewardGo->setActive(false);
  }
  fitLikeHair();
}

void CustomInfoPanel::WindowShowed() { fitLikeHair(); }

void CustomInfoPanel::fitLikeHair() {
  Engine::Object* title = object().find("Infotmation/A/Title");
  if (!title) return;
  RectTransform& text = RectTransform::of(LikeHair->object());
  // A title 120 wide leaves 478.3 - 120 - 5 = 353.3 for the text, whose height is kept.
  float width = 478.3f - RectTransform::of(*title).size().x - 5.f;
  text.setSize({width, text.size().y});
}

void CustomInfoPanel::OnGetRewardClick() {
  if (!CurrCustomer || !BeanManager::Instance) return;
  const Customer& row = *CurrCustomer;
  // When the claim yields nothing no coins fly, but the card still saves and closes. The flight is
  // started before close() because it takes the button's object.
  if (auto fly = ClaimCustomerReward(row, *BeanManager::Instance))
    FlyCustomerReward(*fly, row, GetRewardEnable->object());
  BeanManager::Instance->SaveBean();
  close();
}

}  // namespace Lumen
