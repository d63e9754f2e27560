/*
 * Draws advert offers for the main screen and hands a tapped one to the buff window as a table
 * row. The fixed icons need just their group, while the third filters its groups through
 * OfferableBuffs(), shuffles what is left and picks one. CallFunc() is the entry for a fresh draw:
 * it restarts the redraw timer around ShowAdIcon(), and the buff window gets it as a callback.
 * When nothing qualifies, a second timer polls until something does. Saved levels and running
 * flags come from BeanManager, the rows from DataManager.
 */
#include "hud/ad_icons/ad_icons.hpp"

#include <algorithm>
#include <sstream>

#include "core/tables/data_manager.hpp"
#include "core/tables/rows.hpp"
#include "core/utils/collection_extensions.hpp"
#include "core/windows/ui_managers.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "hud/ad_icons/buff_offer.hpp"
#include "hud/ad_icons/buffer_panel.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace Engine;

namespace {

constexpr int kCare = 600;
constexpr int kDessertBar = 2200;
constexpr int kShoeShine = 2300;

}  // namespace

void registerAdIconTypes(Layouts& layouts) {
  layouts.registerType<MenuAdIcon_1>("MenuAdIcon_1");
  layouts.registerType<MenuAdIcon_2>("MenuAdIcon_2");
  layouts.registerType<MenuAdIcon_3>("MenuAdIcon_3");
  layouts.registerType<BufferPanel>("BufferPanel");
}

bool KnownBuff(const BeanManager& store, int group) { return store.AdvertisingBeans.contains(std::to_string(group)); }

// Returns a reference because the taps pass on the row's address: the row must outlive the window
// that was opened with it.
const Advertising& BuffRowAtLevel(int group) {
  return DataManager::Require().GetAdvertising(group, BeanManager::Require().GetAdvertisingLV(group));
}

void OpenBuffWindow(const std::string& calling, std::any context) {
  UIManagers* ui = UIManagers::Instance;
  if (!ui || !ui->GetWindow("ADPanel")) {
    Log::warning("the advert icon {} opens the buff window, which is not there yet", calling);
    return;
  }
  ui->ShowWindow(calling, "ADPanel", std::move(context));
}

void FixedAdIcon::awake() {
  button = Handle<Button>(&object().require<Button>());
  // The row is looked up at the tap, not here, so a level raised since awake() counts.
  button->onClick.add([this] { OpenBuffWindow(object().name(), &BuffRowAtLevel(group_)); }, this);
}

std::vector<int> OfferableBuffs(BeanManager& store, const std::vector<int>& groups) {
  std::vector<int> out;
  for (int g : groups) {
    if (!KnownBuff(store, g) || store.GetAdvertisingShow(g)) continue;
    // Both levels at 0 drop care from the list; a level of 1 in either keeps it.
    if (g == kCare && store.GetAdornLv(kDessertBar) <= 0 && store.GetAdornLv(kShoeShine) <= 0) continue;
    out.push_back(g);
  }
  return out;
}

void MenuAdIcon_3::load(const Properties& p) {
  if (!p.has("sprites")) return;
  AdIcon.clear();
  std::istringstream list(p.text("sprites"));
  for (std::string sprite; list >> sprite;) AdIcon.push_back(sprite);
  if (AdIcon.size() != advertisingGroupList.size()) p.fail("sprites needs one picture for each of the 5 buffs");
}

void MenuAdIcon_3::awake() {
  Object* b = object().find("Button");
  if (!b) throw NotFoundError(object().path() + " lacks its button \"Button\"");
  button = Handle<Button>(&b->require<Button>());
  icon = Handle<Image>(&object().child("Button/Glyph").require<Image>());
  // Catches an icon whose layout gave no sprites at all, which load() lets pass.
  if (AdIcon.size() != advertisingGroupList.size())
    throw NotFoundError(object().path() + " needs one picture for each of the 5 buffs");
}

void MenuAdIcon_3::start() {
  CallFunc();
  button->onClick.add([this] { onTap(); }, this);
}

void MenuAdIcon_3::CallFunc() {
  // Cancelled first so that the next redraw comes a full 300 seconds after this one, also when a
  // taken buff caused the call.
  cancelInvoke("ShowAdIcon");
  ShowAdIcon();
  invokeRepeating("ShowAdIcon", kRedrawPeriod, kRedrawPeriod, [this] { ShowAdIcon(); });
}

void MenuAdIcon_3::ShowAdIcon() {
  std::vector<int> candidates = OfferableBuffs(BeanManager::Require(), advertisingGroupList);
  const bool any = !candidates.empty();
  // Hides the child button, not this icon's own object; Offering() reads the same flag back.
  button->object().setActive(any);
  if (!any) {
    // Nothing to offer while every buff runs: look again each second instead of offering a running one.
    if (!isInvoking("LookAgain"))
      invokeRepeating("LookAgain", kHiddenCheckPeriod, kHiddenCheckPeriod, [this] {
        // Goes through CallFunc(), not ShowAdIcon(), so the new offer gets a whole period; the
        // draw then cancels this poll.
        if (!OfferableBuffs(BeanManager::Require(), advertisingGroupList).empty()) CallFunc();
      });
    return;
  }
  cancelInvoke("LookAgain");
  if (!random_) random_.emplace(static_cast<uint64_t>(BeanManager::Require().Now().ticks()));
  CollectionExtensions::Shuffle(candidates, *random_);
  const int group = random_->pick(candidates);
  // The position in the unshuffled list picks the picture too: group 400 gives index 2 and
  // AdIcon[2].
  currentId = static_cast<int>(std::find(advertisingGroupList.begin(), advertisingGroupList.end(), group) -
                               advertisingGroupList.begin());
  icon->setSprite(AdIcon[static_cast<size_t>(currentId)]);
}

bool MenuAdIcon_3::Offering() const { return button && button->object().activeSelf(); }

void MenuAdIcon_3::onTap() {
  if (!Offering()) return;
  // The window may run the callback after this icon is gone, so it holds a handle and checks it.
  Handle<MenuAdIcon_3> self(this);
  OpenBuffWindow(object().name(),
                 BuffOffer{&BuffRowAtLevel(advertisingGroupList[static_cast<size_t>(currentId)]), [self] {
                             if (self) self->CallFunc();
                           }});
}

}  // namespace Lumen
