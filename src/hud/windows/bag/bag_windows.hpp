#pragma once
// The big bag, opened by the HUD's bag button: three tabs listing the products and items, the perfumes and the
// spices the player holds; a tap on a row opens its information. The perfume and spice rows are listed by the
// auction's picker too, which gives them a pick action.
//
//   UIManagers::Instance->ShowWindow("", "BagBigPanel", {});
#include <functional>

#include "core/windows/windows.hpp"

namespace Lumen::Engine {
class Image;
class Object;
class Text;
class Toggle;
}  // namespace Lumen::Engine

namespace Lumen {

class Multilingual;
struct Perfume;
struct PerfumeBean;
struct Spices;
struct SpicesBean;

class BagBigPanel : public BasicWindow {
 public:
  Engine::Handle<Engine::Object> bagItemContext, bagEmptyTxt;
  Engine::Handle<Engine::Toggle> product, perfume, spices;

  void Init() override;
  void UpdateUI() override;
  // idx 0 products, 1 perfumes, 2 spices.
  void OnTogggleChanged(int idx, bool isChanged);
  void ShowProduct();
  void ShowPerfume();
  void ShowSpices();
  void CheckEmpty();
};

// Opens the item information window for `row` (a Spices, Perfume or Product row) over the window shown now.
void OpenItemInfo(std::any row);

// One perfume in stock. `perfumeConfirm` set: a tap picks it and takes one from stock; else it opens its information.
class PerfumeBagItem : public Engine::Component {
 public:
  static constexpr const char* kPrefab = "Prefabs/UI/Bag/PerfumeBagItem";

  // The quality frames by quality - 1, set in the layout.
  std::vector<std::string> QualityBg;
  Engine::Handle<Engine::Image> icon, background;
  Engine::Handle<Engine::Text> perfumeNum;
  Engine::Handle<Multilingual> perfumeName;
  PerfumeBean* currentBean = nullptr;
  const Perfume* currentData = nullptr;
  std::function<void(const Perfume&)> perfumeConfirm;

  void SetData(PerfumeBean& bean);
  void OnClick();
  void DestorySelf();

  // Finds its parts; also run by SetData, since a row made under a hidden window wakes only when shown.
  void awake() override;
  void load(const Engine::Properties& p) override;

 private:
  bool bound_ = false;
};

// The spice twin of PerfumeBagItem.
class SpicesBagItem : public Engine::Component {
 public:
  static constexpr const char* kPrefab = "Prefabs/UI/Bag/SpicesBagItem";

  Engine::Handle<Engine::Image> icon;
  Engine::Handle<Engine::Text> spicesNumber;
  Engine::Handle<Multilingual> spicesName;
  SpicesBean* currentSpicesBean = nullptr;
  const Spices* currentSpicesData = nullptr;
  std::function<void(const Spices&)> spicesConfirm;

  void SetData(SpicesBean& bean);
  void OnClick();
  void DestorySelf();

  // Finds its parts; also run by SetData, since a row made under a hidden window wakes only when shown.
  void awake() override;

 private:
  bool bound_ = false;
};

}  // namespace Lumen
