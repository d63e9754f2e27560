/*
 * Keeps one displayed balance in step with the player's state. load chooses the kind; start sets
 * the icon, draws the first value and subscribes to data changes. Each change runs Refresh, which
 * reads the balance anew through PlayerView, so no amount is cached here.
 */
#include "core/scenes/currency_counter.hpp"

#include <string>

#include "core/game_manager.hpp"
#include "core/player_view.hpp"
#include "core/tables/data_manager.hpp"
#include "core/utils/utils.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"

namespace Lumen {

using namespace Engine;

int64_t CurrencyCounter::Balance(IconFlyControl::ResType kind) {
  const PlayerView* player = PlayerView::Instance;
  if (!player) return 0;
  switch (kind) {
    case IconFlyControl::ResType::Silver:
      return player->GetPlayerSilver();
    case IconFlyControl::ResType::Gold:
      return player->GetPlayerGold();
    case IconFlyControl::ResType::Prestige:
      return player->GetPlayerPrestige();
    case IconFlyControl::ResType::Gems:
      return player->GetPlayerGems();
    case IconFlyControl::ResType::TimeSpeed:
      return player->GetBagNumber(1005, -1);  // time capsules are a bag item
  }
  return 0;
}

void CurrencyCounter::Refresh() {
  Object* label = object().find("MultilingualTxt");
  if (!label) throw NotFoundError("the counter " + object().path() + " has no MultilingualTxt");
  label->require<Text>().setText(std::to_string(Balance(kind)));
}

// Without the tables or an "Image" child the icon stays as authored. A missing sprite throws
// before the first draw and the subscription.
void CurrencyCounter::start() {
  // The icon is the fly icon's, from the resource table by the kind's name.
  if (DataManager::Instance)
    if (auto* image = Utils::Find<Image>(&object(), "Image")) {
      const std::string& path = DataManager::Instance->GetResPath(resTypeName(kind));
      const Sprite* sprite = Utils::GetRes<Sprite>(world(), path);
      if (!sprite) throw NotFoundError("no sprite \"" + path + "\" for the counter " + object().path());
      image->setSprite(sprite);
    }
  // Drawn once here because the channel reports only later changes. The listener ignores which
  // value changed and redraws on any message.
  Refresh();
  if (GameManager::Instance)
    handler_ = GameManager::Instance->DataModifyHandle.add([this](Bean, const std::string&) { Refresh(); }, this);
}

void CurrencyCounter::onDestroy() {
  // The listener captures this, so it must not outlast the counter. handler_ is still -1 if start
  // never subscribed.
  if (GameManager::Instance && handler_ >= 0) GameManager::Instance->DataModifyHandle.remove(handler_);
}

void CurrencyCounter::load(const Properties& p) {
  static constexpr const char* names[] = {"silver", "gold", "prestige", "gems", "timeSpeed"};
  std::string name = p.text("kind", "silver");
  // The index becomes the enum value, so the names must keep ResType's order: "gems" is 3, Gems.
  // Case matters, and a missing property means silver.
  for (int i = 0; i < 5; ++i)
    if (name == names[i]) {
      kind = static_cast<IconFlyControl::ResType>(i);
      return;
    }
  throw FileFormatError(p.file(), p.line(),
                        "a counter's kind is silver, gold, prestige, gems or timeSpeed, not \"" + name + "\"");
}

}  // namespace Lumen
