/*
 * Rebuilds a scrolling list of perfume entries and draws each as known or still covered.
 * PerfumePanel::UpdateUI makes the entries from a prefab and hands each its bean;
 * PerfumeItem::SetData then asks BeanManager what may be shown. When the entry's AdvertChoice
 * reports Granted, the entry marks its perfume known, saves, and runs SetData again on itself, so
 * the rest of the list stays as it is.
 */
#include "hud/windows/perfume/perfume_panel.hpp"

#include "core/tables/data_manager.hpp"
#include "core/widgets/multilingual.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "hud/window_parts/advert_choice.hpp"
#include "hud/windows/perfume/pictures.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace Engine;

namespace {

// Reads "3,7,12" as 3, 7 and 12. Empty text gives an empty list and a trailing comma adds nothing,
// but an empty piece between commas or a piece that is no number makes std::stoi throw.
std::vector<int> recipeIds(const std::string& text) {
  std::vector<int> ids;
  size_t from = 0;
  while (from < text.size()) {
    size_t comma = text.find(',', from);
    ids.push_back(std::stoi(text.substr(from, comma - from)));
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  return ids;
}

}  // namespace

void PerfumeItem::load(const Properties& p) {
  AdIcon = p.text("AdIcon", AdIcon);
  EmptyIcon = p.text("EmptyIcon", EmptyIcon);
  std::string frames = p.text("QualityBg");
  // A run of blanks adds no empty name, because a blank found right at the start of a piece is
  // skipped. Order matters: SetData picks a frame by its position.
  for (size_t from = 0; from < frames.size();) {
    size_t blank = frames.find(' ', from);
    if (blank != from) QualityBg.push_back(frames.substr(from, blank - from));
    if (blank == std::string::npos) break;
    from = blank + 1;
  }
}

void PerfumeItem::awake() {
  reveal_ = Handle<AdvertChoice>(&object().require<AdvertChoice>());
  // The outcome is ignored, so whichever one arrives with Granted reveals the recipe.
  reveal_->Granted.add([this](AdvertOutcome) { AdCompletehandler(); }, this);
}

// Judges by perfumeId, so SetData must store that before it asks for a spice.
const Spices* PerfumeItem::GetSpices(int id) const {
  BeanManager& store = BeanManager::Require();
  if (store.GetPerfumeGetted(perfumeId) || store.GetSpicesBean(id).getted) return &DataManager::Require().GetSpices(id);
  return nullptr;
}

void PerfumeItem::SetData(const PerfumeBean& bean) {
  perfumeId = bean.id;
  const Perfume& row = DataManager::Require().GetPerfume(bean.id);
  Engine::Object& root = object();
  root.requireAt<Multilingual>("LayoutGroup/Perfume/Name")->SetKey(row.Name);
  root.requireAt<Multilingual>("PerfumeInfo")->SetKey(row.Description);
  Image& frame = *root.requireAt<Image>("LayoutGroup/Perfume");
  // Quality counts from 1 and the list from 0, so quality 2 takes QualityBg[1]. A quality outside
  // the list leaves the frame's picture alone.
  if (row.Quality >= 1 && static_cast<size_t>(row.Quality) <= QualityBg.size())
    frame.setSprite(QualityBg[static_cast<size_t>(row.Quality - 1)]);
  bool known = BeanManager::Require().GetPerfumeGetted(bean.id);
  root.requireAt<Button>("LayoutGroup/Perfume")->interactable = !known;
  root.child("ViewAdInfo").setActive(!known);
  root.child("JumpAd").setActive(!known);
  root.child("PerfumeInfo").setActive(known);
  Image& icon = *root.requireAt<Image>("LayoutGroup/Perfume/Icon");
  if (known)
    icon.setSprite(PerfumePicture(bean.id));
  else
    icon.setSprite(AdIcon);
  icon.setNativeSize();
  Log::info("==== {} {} ====", row.Name, row.SpicesID);
  std::vector<int> recipe = recipeIds(row.SpicesID);
  // Ids past the third are dropped; a shorter recipe leaves the later slots untouched.
  for (size_t i = 0; i < recipe.size() && i < 3; ++i) {
    std::string at = "LayoutGroup/Spices" + std::to_string(i);
    Image& spiceIcon = *root.requireAt<Image>(at + "/Icon");
    Multilingual& name = *root.requireAt<Multilingual>(at + "/Name");
    if (const Spices* spice = GetSpices(recipe[i])) {
      spiceIcon.setSprite(SpicePicture(spice->ID));
      // A spice without a drawing gets a null sprite, so its slot is made transparent. Both
      // branches set the alpha, as a redraw may follow the other case.
      spiceIcon.color.a = spiceIcon.sprite() ? 1.f : 0.f;
      spiceIcon.setNativeSize();
      name.SetKey(spice->Name);
    } else {
      spiceIcon.setSprite(EmptyIcon);
      spiceIcon.color.a = 1.f;
      spiceIcon.setNativeSize();
      spiceIcon.rectTransform().sizeDelta *= 2.f;
      name.SetKey("");
    }
  }
}

// The perfume is marked before the redraw, since SetData reads that mark to uncover the entry.
void PerfumeItem::AdCompletehandler() {
  BeanManager& store = BeanManager::Require();
  store.SetPerfumeGetted(perfumeId);
  store.SavePerfumeBean();
  SetData(store.GetPerfumeBean(perfumeId));
}

void PerfumePanel::Init() {
  Engine::Object* content = frameChild("PerfumeItems/Viewport/Content");
  if (!content) content = frameChild("List/Viewport/Content");
  if (!content) throw NotFoundError(object().path() + ": no list content \"PerfumeItems/Viewport/Content\"");
  itemContent = Handle<Engine::Object>(content);
}

void PerfumePanel::UpdateUI() {
  // Walks a copy of the child list, so destroying a child cannot disturb the loop.
  for (Engine::Object* child : std::vector<Engine::Object*>(itemContent->children())) child->destroy();
  auto& layouts = world().system<Layouts>();
  const DataManager& data = DataManager::Require();
  for (const auto& [key, bean] : BeanManager::Require().GetAllPerfumeBean()) {
    // A recipe of "-1" means there is none, so the perfume gets no entry.
    if (data.GetPerfume(bean.id).SpicesID == "-1") continue;
    Engine::Object& made = layouts.instantiate(kItemPrefab, itemContent.get());
    made.setLocalScale(1.f);
    made.setLocalPosition(Vec3{0, 0, 0});
    made.setName("PerfumeItem" + key);
    made.require<PerfumeItem>().SetData(bean);
  }
}

}  // namespace Lumen
