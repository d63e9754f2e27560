#pragma once
// The production window of a manufactory: what the building makes at its level, how long it takes and what it costs
// in silver; the confirm pays and starts the batch. It also counts every change of the bag for the achievement and
// the daily task that reward handling goods, from the scene's start, whether or not it is shown.
//
//   UIManagers::Instance->ShowWindow("", "ProducePanel", ProduceContext{row, [](const Product&) { ... }});
#include <optional>

#include "core/bean.hpp"
#include "core/windows/windows.hpp"
#include "engine/core/math.hpp"
#include "floor/backyard/produce_context.hpp"

namespace Lumen::Engine {
class Image;
class Text;
}  // namespace Lumen::Engine

namespace Lumen {

class Multilingual;

class ProducePanel : public BasicWindow {
 public:
  Engine::Handle<Multilingual> title;
  Engine::Handle<Engine::Text> level, infoText, cost;
  Engine::Handle<Engine::Image> icon, costIcon, confirmDisable, productIcon;
  Engine::Handle<Engine::Button> confirm;
  // The context of the current show; empty when the window was opened with something else.
  std::optional<ProduceContext> produceContext;
  // The cost's outline when the player can and cannot pay.
  Engine::Color GreenColor = Engine::Color::rgb(0x3E7D3A), GrayColor = Engine::Color::rgb(0x8A8A8A);

  void Init() override;
  void UpdateUI() override;
  void WindowsDestroy() override;
  void OnConfirmClick();
  void BagDataModify(Bean bean, const std::string& value);
  void load(const Engine::Properties& p) override;

 private:
  int subscription_ = 0;
};

}  // namespace Lumen
