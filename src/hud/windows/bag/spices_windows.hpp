#pragma once
// The item information window (a spice, a perfume or a bag product: its picture, name and description, with the
// auction's price range or the ways to get it; the time capsule adds its rule and a buy button), the time capsule's
// rule window, and the spice collection window of the sachet stall.
//
//   UIManagers::Instance->ShowWindow("", "SpicesInfoPanel", &DataManager::Require().GetSpices(3));
#include <vector>

#include "core/windows/windows.hpp"

namespace Lumen::Engine {
class Image;
class Object;
class Text;
struct Sprite;
}  // namespace Lumen::Engine

namespace Lumen {

class Multilingual;
struct Perfume;
struct Product;
struct Spices;

class SpicesInfoPanel : public BasicWindow {
 public:
  Engine::Handle<Engine::Image> infoIcon;
  Engine::Handle<Multilingual> infoName, infoDesc;
  Engine::Handle<Engine::Text> infoGold, infoGet;
  Engine::Handle<Engine::Object> getInfo, goldInfo, timespeedrule, timespeedbuy;

  void Init() override;
  // The context: a `const Spices*`, `const Perfume*` or `const Product*`; anything else leaves the window as it was.
  void UpdateUI() override;
  void ShowSpicesInfo(const Spices& row);
  void ShowPerfumeInfo(const Perfume& row);
  void ShowProductInfo(const Product& row);

 private:
  void showPriced(const Engine::Sprite* sprite, const std::string& name, const std::string& desc, int min, int max);
};

// Only a fixed text and its close button.
class TimeSpeedRule : public BasicWindow {};

class SpicesItem : public Engine::Component {
 public:
  const Spices* spicesData = nullptr;
  void SetData(const Spices& row);
  void start() override;
};

class SpicesPanel : public BasicWindow {
 public:
  Engine::Handle<Engine::Object> itemContext;
  Engine::Handle<Engine::Text> number;
  std::vector<Engine::Handle<SpicesItem>> items;

  void Init() override;
  void UpdateUI() override;
};

}  // namespace Lumen
