/*
 * Lists the promotion levels, one row each, with their state measured against the level the player
 * has reached. AdvertisePanel::Init makes an item for each table row, and UpdateUI fills the same
 * items again, so a level gained meanwhile shows. AdvertiseItem::SetData binds the item's parts on
 * first use, then sets its texts, frame and picture and spreads the result of PromotionLines over
 * its lines.
 */
#include "store/adverts/advertise_panel.hpp"

#include <sstream>

#include "core/tables/data_manager.hpp"
#include "core/tables/rows.hpp"
#include "core/utils/utils.hpp"
#include "core/widgets/language_texts.hpp"
#include "core/widgets/multilingual.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/graphic.hpp"
#include "floor/whole_number.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace Engine;

namespace {

// Splits at whitespace, so a sprite name cannot contain a blank.
std::vector<std::string> spriteList(const Properties& p, const char* name) {
  std::vector<std::string> out;
  std::istringstream list(p.text(name));
  for (std::string s; list >> s;) out.push_back(s);
  return out;
}

// Null when there are no tables or the picture is not found, so that a missing icon does not stop
// the row from being filled.
const Sprite* prestigeSprite(World& world) {
  if (!DataManager::Instance) return nullptr;
  try {
    return Utils::GetRes<Sprite>(world, DataManager::Instance->GetResPath("Prestige"));
  } catch (const NotFoundError&) {
    return nullptr;
  }
}

}  // namespace

std::vector<std::string> PromotionLines(const Advertise& row) {
  const DataManager& data = DataManager::Require();
  std::vector<std::string> lines{Localise(row.NpcRange)};
  const std::string taps = Utils::FillPlaceholders(Localise("key_Advertise_click"), {std::to_string(row.ClickNum)});
  // "-1" means that the promotion brings no customers, which leaves two lines instead of three.
  if (row.NPC == "-1") {
    lines.push_back(taps);
    return lines;
  }
  std::string brings = Localise("key_getnpc");
  std::stringstream groups(row.NPC);
  bool first = true;
  // "3,5" becomes the lead-in, the name of customer 3, a comma and the name of customer 5. The
  // flag keeps a comma from following the lead-in.
  for (std::string g; std::getline(groups, g, ',');) {
    if (!first) brings += ",";
    brings += Localise(data.GetCustomer(WholeNumber(g, "promotion NPC")).Name);
    first = false;
  }
  lines.push_back(brings);
  lines.push_back(taps);
  return lines;
}

void AdvertiseItem::load(const Properties& p) {
  Icons = spriteList(p, "icons");
  DesIcons = spriteList(p, "desIcons");
  // Equal lengths let SetData check one index for whichever list it picks.
  if (Icons.size() != DesIcons.size()) p.fail("icons and desIcons need one picture each for every level");
}

void AdvertiseItem::awake() {
  // Rows are filled as soon as they are made, inside a window that has not woken yet.
  if (bound_) return;
  // Set before binding, since SetData and the engine can both call awake; a second pass would
  // append the Information lines again.
  bound_ = true;
  Engine::Object& o = object();
  Name = o.requireAt<Multilingual>("Title");
  Name2 = o.requireAt<Multilingual>("Title/Title");
  Describe = o.requireAt<Multilingual>("DescribeBg/Describe");
  UnlcokInf = o.requireAt<ImageText>("Unlockinf");
  Used = Handle<Engine::Object>(&o.child("IconBg/KuangUse"));
  Finished = Handle<Engine::Object>(&o.child("IconBg/KuangFinish"));
  Icon = o.requireAt<Image>("IconBg/Icon");
  Engine::Object& info = o.child("Information");
  for (int i = 0; i < info.childCount(); ++i) {
    Engine::Object& line = info.child(i);
    Information.emplace_back(&line.require<Multilingual>());
    line.setActive(false);
  }
}

void AdvertiseItem::SetData(const Advertise& data) {
  awake();
  advertise = &data;
  Name->SetKey(data.Name);
  Name2->SetKey(data.Name);
  Describe->SetKey(data.Describe);
  UnlcokInf->SetInfo(std::to_string(data.PrestigeClaim), prestigeSprite(world()), true);
  // With level 3 reached, row 3 is framed, rows 1 and 2 are done, and row 4 takes its picture from
  // DesIcons.
  const int reached = BeanManager::Require().GetAdvertiseLV();
  Used->setActive(reached == data.Level);
  Finished->setActive(data.Level < reached);
  const auto& pictures = reached < data.Level ? DesIcons : Icons;
  // Levels count from 1, the picture lists from 0.
  const int index = data.Level - 1;
  if (index >= 0 && index < static_cast<int>(pictures.size()))
    Icon->setSprite(pictures[static_cast<size_t>(index)]);
  else
    Log::warning("{} has no picture for promotion level {}", object().path(), data.Level);
  // All lines go off first, because an earlier fill may have used more of them. Texts beyond the
  // lines in the layout are dropped.
  for (auto& line : Information) line->object().setActive(false);
  const std::vector<std::string> lines = PromotionLines(data);
  for (size_t i = 0; i < lines.size() && i < Information.size(); ++i) {
    Information[i]->object().setActive(true);
    Information[i]->Language(lines[i]);
  }
}

void AdvertisePanel::Init() {
  Engine::Object* content = frameChild("Scroll View/Viewport/Content");
  if (!content) throw NotFoundError(object().path() + " lacks \"Scroll View/Viewport/Content\"");
  ContextView = Handle<Engine::Object>(content);
  auto& layouts = world().system<Layouts>();
  // The loop takes references on purpose: SetData keeps the address of the row, which must be the
  // table's own and not a loop copy.
  for (const Advertise& row : DataManager::Require().Advertises()) {
    Engine::Object& made = layouts.instantiate(kItemPrefab, content);
    made.setName("AdvertiseItem" + std::to_string(row.Level));
    auto& item = made.require<AdvertiseItem>();
    advertiseItems.emplace_back(&item);
    item.SetData(row);
  }
}

void AdvertisePanel::UpdateUI() {
  // Items and rows pair up by position, which holds because Init made the items in table order.
  const auto& rows = DataManager::Require().Advertises();
  for (size_t i = 0; i < advertiseItems.size() && i < rows.size(); ++i)
    if (advertiseItems[i]) advertiseItems[i]->SetData(rows[i]);
}

}  // namespace Lumen
