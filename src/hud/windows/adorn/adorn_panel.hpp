#pragma once
// The building list: every building of the salon, one item each, sorted into four tabs by kind (hairdressing,
// beauty, the back yard's treatments, perfume). It is built once when the window registers and kept up to date by
// the level changes the store announces; the tutorial's first steps point into it.
//
//   UIManagers::Instance->ShowWindow("", "AdornPanel", {});
#include <string>
#include <vector>

#include "core/bean.hpp"
#include "core/windows/windows.hpp"
#include "engine/core/math.hpp"

namespace Lumen::Engine {
class Object;
class ScrollRect;
class Text;
class Toggle;
}  // namespace Lumen::Engine

namespace Lumen {

class AdornItem;
class OutLine;

class AdornPanel final : public BasicWindow {
 public:
  Engine::Handle<Engine::ScrollRect> scrollRect;
  Engine::Handle<Engine::Object> AdornItemView;
  std::vector<Engine::Handle<AdornItem>> AdornItems;
  Engine::Color outLineSelectColor = Engine::Color::rgb(0x5A3A3C);
  Engine::Color outLineUnSelectColor = Engine::Color::rgb(0x7C5246);
  std::vector<Engine::Handle<Engine::Text>> ToggleTxt;
  std::vector<Engine::Handle<OutLine>> ToggleTxtOuts;
  // Tab i shows the buildings of Type i.
  std::vector<Engine::Handle<Engine::Toggle>> Toggles;

  void Init() override;
  void WindowShowed() override;
  void WindowsDestroy() override;
  void OnToggleValueChange(bool isOn, int id);
  // The store's data-change notice; only building levels ("group,level") concern the list.
  void AdornDataChange(Bean bean, const std::string& value);

  // `selectColor`, `unselectColor`: the outlines of the chosen and the other tabs' labels.
  void load(const Engine::Properties& p) override;

 private:
  void refreshBadges();
  int subscription_ = 0;
};

}  // namespace Lumen
