/*
 * Looks up pictures and table rows for the hairstyle windows, joining the static tables with the
 * saved level. Most lookups throw when nothing matches, so callers need a valid group;
 * LevelCount() answers 0 instead.
 */
#include "hud/windows/hair/hair_common.hpp"

#include "core/res/res.hpp"
#include "core/tables/data_manager.hpp"
#include "core/widgets/language_texts.hpp"
#include "engine/core/errors.hpp"
#include "state/bean_manager.hpp"

namespace Lumen::HairWindows {

using namespace Engine;

namespace {
Res& res() {
  if (!Res::Instance) throw NullReferenceError("Res is NUll");
  return *Res::Instance;
}
}  // namespace

const Sprite* CurrencySprite(const std::string& name) {
  if (name == "Silver") return res().sprite("ui/icon_silver");
  if (name == "Gold") return res().sprite("ui/icon_gold");
  if (name == "Gems") return res().sprite("ui/icon_gems");
  throw NotFoundError("no currency picture \"" + name + "\"");
}

// Picture 0 is the locked one, and a researched group takes the picture of its hundreds: group 301
// gives 301 / 100 = 3.
const Sprite* HairPicture(int group, bool researched) {
  Res& r = res();
  size_t index = researched ? static_cast<size_t>(group / 100) : 0;
  if (index >= r.Hairs.size())
    throw NotFoundError("no hairstyle picture " + std::to_string(index) + " for group " + std::to_string(group));
  return r.sprite(r.Hairs[index]);
}

// Qualities count from 1 and the pictures from 0, so quality 1 takes index 0.
const Sprite* QualityCard(int quality) { return res().GetSpriteByIdx(quality - 1, Res::RESTYPE::HairQuality); }

// The level is the row's index: a saved level of 7 in a group of 5 rows gives row 4.
const Hair& SavedRow(int group) {
  const std::vector<Hair>* rows = DataManager::Require().GetHairs(group);
  if (!rows || rows->empty()) throw NotFoundError("no hairstyle rows for group " + std::to_string(group));
  int level = BeanManager::Require().GetHairLv(group);
  if (level < 0) level = 0;
  // A save from a longer table keeps its level; the window shows the top row it knows.
  if (level >= static_cast<int>(rows->size())) level = static_cast<int>(rows->size()) - 1;
  return (*rows)[static_cast<size_t>(level)];
}

int LevelCount(int group) {
  const std::vector<Hair>* rows = DataManager::Require().GetHairs(group);
  return rows ? static_cast<int>(rows->size()) : 0;
}

}  // namespace Lumen::HairWindows
