/*
 * Fills the mail box window with two lists, received letters and recipe books, and shows a single
 * letter in a second window. UpdateUI builds both lists from the data tables and the player's
 * saved state. A tap on a letter row passes its Letter pointer to MailInfoPanel, while a tap on a
 * book row buys the book or, once it is owned, opens the postman's sheet. Rows keep plain pointers
 * to table rows and saved records, so those must outlive them. One saved flag, read through
 * MailTutorialRuns, moves the book button and the guide dialogs onto the tutorial path.
 */
#include "hud/windows/mail/mail_windows.hpp"

#include <algorithm>
#include <vector>

#include "bridge/kelm_manager.hpp"
#include "core/tables/data_manager.hpp"
#include "core/utils/utils.hpp"
#include "core/widgets/language_texts.hpp"
#include "core/widgets/multilingual.hpp"
#include "core/widgets/tips.hpp"
#include "core/windows/ui_managers.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "hud/window_parts/shop_section.hpp"
#include "hud/windows/bag/bag_item.hpp"
#include "hud/windows/bag/item_pictures.hpp"
#include "state/bean_manager.hpp"
#include "tutorial/guide_manager.hpp"

namespace Lumen {

using namespace Engine;

namespace {
constexpr int kPostman = 800;
constexpr const char* kMailItem = "Prefabs/UI/Mail/MailItem";
constexpr const char* kMijiItem = "Prefabs/UI/Mail/MijiItem";

// A missing picture clears the image but leaves its size alone, as there is nothing to take a
// native size from.
void nativePicture(Image& image, const Sprite* sprite) {
  image.setSprite(sprite);
  if (sprite) image.setNativeSize();
}
}  // namespace

// Cuts the text at each comma. The loop also admits from == size, so a trailing comma yields one
// more part: "2700," gives {2700, 0}. The result has at least one entry, and callers must expect
// groups that match no product.
std::vector<int> LetterClaimGroups(const std::string& claim) {
  std::vector<int> out;
  size_t from = 0;
  while (from <= claim.size()) {
    const size_t comma = claim.find(',', from);
    out.push_back(std::atoi(claim.substr(from, comma == std::string::npos ? std::string::npos : comma - from).c_str()));
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  return out;
}

// PostManBagPanel::Confirm sets this flag, so the tutorial ends with the first confirmed sheet and
// not when the book is claimed.
bool MailTutorialRuns() { return !BeanManager::Require().GetAdornBean(MailBoxPanel::kTutorialFlagGroup).FirstUse; }

// ---------------------------------------------------------------- letter row

void MailItem::awake() {
  // SetData calls awake itself and the engine can wake the row later. Without this guard a second
  // listener would be added and one tap would open the window twice.
  if (bound_) return;
  bound_ = true;
  itemIcon = object().requireAt<Image>("Icon");
  itemName = object().requireAt<Multilingual>("Name");
  object().require<Button>().onClick.add(
      [this] {
        // The pointer travels inside a std::any and MailInfoPanel casts it back to exactly const
        // Letter*, so its type must not change here.
        if (letter && UIManagers::Instance) UIManagers::Instance->ShowWindow("MailBoxPanel", "MailInfoPanel", letter);
      },
      this);
}

void MailItem::SetData(const Letter& row) {
  awake();
  letter = &row;
  itemName->SetKey(row.Name);
  nativePicture(*itemIcon, ItemPictures::Mail(row.ID));
  RectTransform& r = RectTransform::of(itemIcon->object());
  // The halving relies on the native size that nativePicture has just restored: 200 by 120 becomes
  // 100 by 60.
  r.sizeDelta = {r.sizeDelta.x / 2, r.sizeDelta.y / 2};
}

// ---------------------------------------------------------------- book row

void MijiItem::load(const Properties& p) { EmptyIcon = p.text("emptyIcon", EmptyIcon); }

void MijiItem::awake() {
  if (bound_) return;
  bound_ = true;
  Engine::Object& root = object();
  letterName = root.requireAt<Multilingual>("LayoutGroup/Perfume/Name");
  letterUnlockGold = root.requireAt<Text>("LayoutGroup/Perfume/Cost/Number");
  adIcon = Handle<Engine::Object>(&root.child("LayoutGroup/Perfume/AdIcon"));
  icon = Handle<Engine::Object>(&root.child("LayoutGroup/Perfume/Icon"));
  cost = Handle<Engine::Object>(&root.child("LayoutGroup/Perfume/Cost"));
  letterIcon = root.requireAt<Image>("LayoutGroup/Perfume/ProductIcon");
  unlockBtn = Handle<Engine::Object>(&root.child("Unlock"));
  btnTxt = root.requireAt<Multilingual>("Unlock/MultilingualTxt");
  for (int i = 0; i < 3; ++i) {
    const std::string place = "LayoutGroup/Spices" + std::to_string(i);
    productIcon[i] = root.requireAt<Image>(place + "/Icon");
    productName[i] = root.requireAt<Multilingual>(place + "/Name");
  }
  goldInfo = Handle<Engine::Object>(&root.child("GoldInfo"));
  viewAdInfo = Handle<Engine::Object>(&root.child("ViewAdInfo"));
  // The finger starts hidden, and UpdateMijiUI may turn it on for the first row after SetData.
  // Thanks to the bound_ guard, a later wake does not hide it again.
  Finger().setActive(false);
  unlockBtn->require<Button>().onClick.add([this] { OnClickBtn(); }, this);
}

Engine::Object& MijiItem::Finger() const { return object().child("Finger"); }

bool MijiItem::SetData(const Letter& row) {
  awake();
  BeanManager& store = BeanManager::Require();
  DataManager& data = DataManager::Require();
  currentLetter = &row;
  // AdCompletehandler writes through this pointer and then saves, so it has to refer to the
  // store's own record and not to a copy.
  currentLetterBean = &store.GetAllLetterBean(row.ID);
  letterName->SetKey(row.Name);
  const std::vector<int> groups = LetterClaimGroups(row.ProductClaim1);
  // Either flag reveals the recipe. They differ at the end of this method, where only getted takes
  // the button away.
  const bool owned = currentLetterBean->getteMiJi || currentLetterBean->getted;
  if (owned) {
    btnTxt->SetKey("key_huoqumiji");
    cost->setActive(false);
    icon->setActive(false);
    adIcon->setActive(false);
    goldInfo->setActive(false);
    viewAdInfo->setActive(false);
    letterIcon->object().setActive(true);
    nativePicture(*letterIcon, ItemPictures::Mail(row.ID));
    for (int i = 0; i < 3; ++i) {
      const Product* p = nullptr;
      // A claim can name fewer than three groups. The slots left over are cleared, so nothing from
      // an earlier SetData stays visible.
      if (i < static_cast<int>(groups.size())) {
        try {
          // Groups above 1000 are looked up at level -1 and the others at level 1: 2700 uses -1,
          // 101 uses 1. A lookup that throws leaves p null, and the slot then shows neither
          // picture nor name.
          p = &data.GetProduct(groups[i], groups[i] > 1000 ? -1 : 1);
        } catch (const std::exception&) {
        }
      }
      productIcon[i]->setSprite(p ? ItemPictures::Product(world(), *p) : nullptr);
      productName[i]->SetKey(p ? p->Name : "");
    }
  } else {
    btnTxt->SetKey("key_jiesuo");
    letterIcon->object().setActive(false);
    icon->setActive(true);
    cost->setActive(true);
    letterUnlockGold->setText(std::to_string(row.GemUnlock));
    goldInfo->setActive(true);
    adIcon->setActive(false);
    viewAdInfo->setActive(false);
    // A locked book shows the same placeholder in all three slots, however many groups its claim
    // names, so not even their number is given away.
    const Sprite* empty = &world().system<SpriteLibrary>().get(EmptyIcon);
    for (int i = 0; i < 3; ++i) {
      productIcon[i]->setSprite(empty);
      productName[i]->SetKey("");
    }
  }
  // A bought book keeps its button until getted is set, because the same button then leads to the
  // postman's sheet.
  unlockBtn->setActive(!currentLetterBean->getted);
  return owned;
}

// Shared last step of the tutorial gift and the gem purchase. The flag is set before SetData runs
// again, since SetData reads it to choose the revealed layout.
void MijiItem::AdCompletehandler() {
  if (!currentLetterBean || !currentLetter) return;
  currentLetterBean->getteMiJi = true;
  BeanManager::Require().SaveLetterBean();
  SetData(*currentLetter);
  Finger().setActive(false);
}

// The order of the tests matters. The tutorial comes first, so neither gems nor the postman's
// state count there; an owned book goes to the postman; only a locked one reaches the purchase.
void MijiItem::OnClickBtn() {
  if (!currentLetter || !currentLetterBean) return;
  BeanManager& store = BeanManager::Require();
  UIManagers* ui = UIManagers::Instance;
  if (MailTutorialRuns()) {
    // The first book is the back yard's gift: the book, the two goods its recipe needs besides the wished stamp,
    // and the postman to carry them.
    AdCompletehandler();
    // The arguments are group, level, count and producing area. Group 1002 uses level -1 by the
    // same rule as in SetData.
    store.AddBagBeanNum(200, 1, 1, 0);
    store.AddBagBeanNum(1002, -1, 1, 0);
    if (ui) ui->HideAllWindow();
    // Hired already (a restart in between): the level stays, and the postman's hint still starts.
    store.SetEmployeeLv(kPostman, std::max(1, store.GetEmployeeLv(kPostman)));
    return;
  }
  if (currentLetterBean->getteMiJi) {
    // A level of 0 or less means the postman is not hired yet, so the tip names him instead of
    // opening the sheet.
    if (store.GetEmployeeLv(kPostman) <= 0) {
      const Employee* postman = DataManager::Require().GetEmployee(kPostman, 1);
      Tips::ShowTips(Utils::FillPlaceholders(Localise("key_ygjstj"), {postman ? Localise(postman->Name) : ""}));
      return;
    }
    // He is free only once the clock has passed his work time: with a work time of 100 he is still
    // busy at 100 and free at 101.
    if (!(store.Now() > store.GetPostManWorkTime())) {
      Tips::ShowTips(Localise("key_tuixiaowork"));
      return;
    }
    if (ui) {
      ui->HideAllWindow();
      // Handing over the letter lets the sheet preselect this recipe.
      ui->ShowPostManPanel(currentLetter);
    }
    return;
  }
  // The charge is also the check: a price of 30 adds -30 gems, and if that is refused the gem shop
  // opens and the book stays locked.
  if (!store.AddPlayerGems(-currentLetter->GemUnlock)) {
    OpenShopOn(ShopItemEnum::Gems);
    return;
  }
  // Reported only after the gems are spent, so a refused purchase is not counted.
  if (KelmManager* k = KelmManager::Instance) k->Event_gem_use("secret_book", currentLetter->GemUnlock);
  AdCompletehandler();
}

// ---------------------------------------------------------------- mail box

void MailBoxPanel::Init() {
  Engine::Object& root = object();
  letterContentView = Handle<Engine::Object>(&root.child("LetterView/Viewport/Content"));
  miJiContentView = Handle<Engine::Object>(&root.child("MijiView/Viewport/Content"));
  letterGameObj = Handle<Engine::Object>(&root.child("LetterView"));
  miJiGameObj = Handle<Engine::Object>(&root.child("MijiView"));
  letter = root.requireAt<Toggle>("ToggleGroup/Letter");
  miji = root.requireAt<Toggle>("ToggleGroup/Miji");
  mijiNum = root.requireAt<Text>("MijiNum");
  // Both toggles share one handler and are told apart by id. The handler ignores the report of a
  // toggle going off, so a switch of tabs is handled once.
  letter->onValueChanged.add([this](bool on) { OnToggleChanged(0, on); }, this);
  miji->onValueChanged.add([this](bool on) { OnToggleChanged(1, on); }, this);
}

void MailBoxPanel::UpdateUI() {
  letter->setIsOn(true, false);
  miji->setIsOn(false, false);
  letterGameObj->setActive(true);
  miJiGameObj->setActive(false);
  // Both lists are built up front, because choosing the books tab later does not rebuild its list.
  // This also has to precede OnToggleChanged(1, true), which calls SetFirstOpenMailBox, while
  // UpdateMijiUI reads that state for the finger.
  UpdateLetterUI();
  UpdateMijiUI();
  // The pointer form of any_cast gives null for an empty or differently typed Object, so a plain
  // opening stays on the letters. The second test covers a null Letter pointer.
  if (const auto* row = std::any_cast<const Letter*>(&Object); row && *row) {
    miji->setIsOn(true, false);
    letter->setIsOn(false, false);
    OnToggleChanged(1, true);
  }
}

void MailBoxPanel::OnToggleChanged(int id, bool isChanged) {
  if (!isChanged) return;
  if (id == 0) {
    miJiGameObj->setActive(false);
    letterGameObj->setActive(true);
    UpdateLetterUI();
    return;
  }
  miJiGameObj->setActive(true);
  letterGameObj->setActive(false);
  invoke("ShowGuide", 0.1f, [this] { ShowGuide(); });
  BeanManager::Require().SetFirstOpenMailBox();
}

void MailBoxPanel::UpdateLetterUI() {
  // This runs on opening and again whenever the letters tab is chosen, so old rows must go first
  // or they would appear twice.
  ClearList(*letterContentView);
  DataManager& data = DataManager::Require();
  auto& layouts = world().system<Layouts>();
  for (int id : BeanManager::Require().GetHadLetterID()) {
    Engine::Object& made = layouts.instantiate(kMailItem, letterContentView.get());
    made.setLocalScale(1.f);
    made.setLocalPosition(Vec3{0, 0, 0});
    made.setName("MailItem" + std::to_string(id));
    made.require<MailItem>().SetData(data.GetLetter(id));
  }
}

void MailBoxPanel::UpdateMijiUI() {
  ClearList(*miJiContentView);
  BeanManager& store = BeanManager::Require();
  std::vector<const Letter*> books;
  // Two passes put rows whose ViewAd is -1 at the end and keep table order within each part:
  // ViewAd values -1, 3, -1 list the second row first. Rows with the claim "-1" are no books and
  // are left out of the total too.
  for (bool last : {false, true})
    for (const Letter& row : DataManager::Require().GetAllLetter())
      if ((row.ViewAd == -1) == last && row.ProductClaim1 != "-1") books.push_back(&row);
  auto& layouts = world().system<Layouts>();
  int owned = 0;
  bool first = true;
  for (const Letter* row : books) {
    Engine::Object& made = layouts.instantiate(kMijiItem, miJiContentView.get());
    made.setLocalScale(1.f);
    made.setLocalPosition(Vec3{0, 0, 0});
    made.setName("MijiItem" + std::to_string(row->ID));
    MijiItem& item = made.require<MijiItem>();
    item.SetData(*row);
    if (first) item.Finger().setActive(!store.GetFirstOpenMailBox());
    first = false;
    const LetterBean& bean = store.GetAllLetterBean(row->ID);
    // The same condition as in MijiItem::SetData, so the count matches the rows drawn as owned: 3
    // of 12 reads "3/12".
    if (bean.getted || bean.getteMiJi) ++owned;
  }
  mijiNum->setText(Utils::FillPlaceholders(Localise("key_mijishuliang"),
                                           {std::to_string(owned) + "/" + std::to_string(books.size())}));
}

void MailBoxPanel::ShowGuide() {
  if (!MailTutorialRuns()) return;
  GuideManager* guide = GuideManager::Instance;
  if (!guide) return;
  // Rows already destroyed are passed over, so the hint points at a row of the current list.
  for (Engine::Object* row : miJiContentView->children())
    if (!row->destroyed() && row->activeSelf()) {
      guide->ShowDialog(row->child("Unlock").get<Image>(), Localise("key_guid_113"), 2, 0, 2, 1, {});
      return;
    }
}

// First of two hints: this one points at the books tab, and opening that tab leads to ShowGuide,
// which points at a book's button.
void MailBoxPanel::WindowShowed() {
  if (!MailTutorialRuns()) return;
  if (GuideManager* guide = GuideManager::Instance)
    guide->ShowDialog(object().child("ToggleGroup/Miji").get<Image>(), Localise("key_guid_112"), 1, 9, 3, 2, {});
}

void MailBoxPanel::WindowHided() {
  if (GuideManager* guide = GuideManager::Instance) guide->StopGuide();
}

// ---------------------------------------------------------------- one letter

void MailInfoPanel::load(const Properties& p) {
  BasicWindow::load(p);
  miji = p.text("miji", miji);
  xinjian = p.text("xinjian", xinjian);
}

void MailInfoPanel::Init() {
  Engine::Object& root = object();
  background = Handle<Image>(&root.child("Sheet").require<Image>());
  icon = root.requireAt<Image>("Icon");
  description = root.requireAt<Multilingual>("Description");
  awardIcon = root.requireAt<Image>("PrestigeInfo/Icon");
  awardNum = root.requireAt<Text>("PrestigeInfo/Number");
}

void MailInfoPanel::UpdateUI() {
  const auto* row = std::any_cast<const Letter*>(&Object);
  // Opened without a letter, the window keeps whatever it showed before.
  if (!row || !*row) return;
  letter = *row;
  auto& sprites = world().system<SpriteLibrary>();
  // Type picks the paper: 2 takes miji, 1 takes xinjian, and other values leave the background as
  // it was.
  if (letter->Type == 2) background->setSprite(&sprites.get(miji));
  if (letter->Type == 1) background->setSprite(&sprites.get(xinjian));
  nativePicture(*icon, ItemPictures::Mail(letter->ID));
  description->SetKey(letter->Description);
  // A letter worth 0 prestige hides both the icon and the number instead of showing a zero.
  const bool award = letter->AwardPrestige != 0;
  awardIcon->object().setActive(award);
  awardNum->object().setActive(award);
  if (award) awardNum->setText(std::to_string(letter->AwardPrestige));
  // The title belongs to the window frame and not to this layout, so a frame without one is
  // accepted.
  if (Engine::Object* title = frameChild("TitleBG/Title"))
    if (auto* m = title->get<Multilingual>()) m->SetKey(letter->Name);
}

}  // namespace Lumen
