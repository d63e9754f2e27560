/*
 * Keeps the buff badges and their end times in step, once a second from start(). Refresh() copies
 * flags and times, lets EndPassedBuffs() clear what has run out, then draws from the copies.
 */
#include "hud/ad_icons/buffer_panel.hpp"

#include <string>

#include "engine/core/object.hpp"
#include "engine/ui/text.hpp"
#include "hud/ad_icons/ad_icons.hpp"
#include "hud/window_parts/countdown_text.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace Engine;

std::vector<int> EndPassedBuffs(BeanManager& store, const std::vector<int>& groups, LocalTime now) {
  std::vector<int> ended;
  for (int g : groups) {
    // Exactly 0 seconds left counts as passed.
    if (!KnownBuff(store, g) || SecondsLeft(now, store.GetShowTime(g)) > 0) continue;
    // A buff never granted has the zero date too: clearing it again changes nothing.
    if (store.GetAdvertisingShow(g)) ended.push_back(g);
    store.SetShowTime(g, LocalTime{});
    store.SetAdvertisingShow(g, false);
  }
  return ended;
}

void BufferPanel::start() {
  for (int g : aaa) {
    const std::string badge = "Panel/Image_" + std::to_string(g);
    Object* image = object().find(badge);
    Object* text = object().find(badge + "/MultilingualTxt");
    // Added even when the badge is missing, so that index i still matches aaa[i].
    gameObjects.emplace_back(image);
    times.emplace_back(text ? text->get<Text>() : nullptr);
    if (image) image->setActive(false);
  }
  invokeRepeating("Refresh", 0, kRefreshPeriod, [this] { Refresh(); });
}

void BufferPanel::Refresh() {
  BeanManager* store = BeanManager::Instance;
  if (!store) return;
  const LocalTime now = store->Now();
  // Copied before the passed buffs are cleared; an ended one has no time left in the copy, so its
  // badge goes off in this same pass.
  showed.clear();
  showTime.clear();
  for (int g : aaa) {
    showed.push_back(KnownBuff(*store, g) && store->GetAdvertisingShow(g));
    showTime.push_back(store->GetShowTime(g));
  }
  EndPassedBuffs(*store, aaa, now);
  for (size_t i = 0; i < aaa.size(); ++i) {
    const int64_t left = SecondsLeft(now, showTime[i]);
    const bool shown = left > 0 && showed[i];
    if (Object* image = gameObjects[i].get()) image->setActive(shown);
    // Text is written just for shown badges; a hidden one keeps its old text.
    if (Text* text = times[i].get(); text && shown) text->setText(FormatCountdown(left));
  }
}

}  // namespace Lumen
