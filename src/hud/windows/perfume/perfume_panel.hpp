#pragma once
// The perfume handbook, opened from perfume compounding: one entry for every perfume that has a recipe, with its
// bottle, quality frame, description and the three spices of its recipe. A recipe not known yet shows a covered
// bottle and the spices the player has met so far, and can be revealed by an advert or an ad ticket.
//
//   UIManagers::Instance->ShowWindow("CompoundPanel", "PerfumePanel", {});
#include <string>
#include <vector>

#include "core/windows/windows.hpp"

namespace Lumen::Engine {
class Object;
struct Sprite;
}  // namespace Lumen::Engine

namespace Lumen {

struct PerfumeBean;
struct Spices;
class AdvertChoice;

class PerfumeItem : public Engine::Component {
 public:
  // The covered bottle of an unknown recipe, the picture of a spice not met yet, and the quality frames.
  std::string AdIcon = "ui/perfume/unknown";
  std::string EmptyIcon = "ui/perfume/spice_unknown";
  std::vector<std::string> QualityBg;
  int perfumeId = -1;

  void SetData(const PerfumeBean& bean);
  // The spice when the entry may show it (the recipe is known or the spice was met), else null.
  const Spices* GetSpices(int id) const;
  void AdCompletehandler();

  void awake() override;
  void load(const Engine::Properties& p) override;

 private:
  Engine::Handle<AdvertChoice> reveal_;
};

class PerfumePanel : public BasicWindow {
 public:
  static constexpr const char* kItemPrefab = "Prefabs/UI/Perfume/PerfumeItem";
  Engine::Handle<Engine::Object> itemContent;

  void Init() override;
  void UpdateUI() override;
};

}  // namespace Lumen
