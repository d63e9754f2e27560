#pragma once
// The auction picker: a sheet that slides up from the bottom of the screen when the auction stand is tapped, with
// a tab of the perfumes and a tab of the spices in stock. Picking one takes it out of stock, draws the bids and
// hands them to the auction on the floor; the sheet slides away again.
//
//   UIManagers::Instance->ShowAuctionBagPanel();
#include <functional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace Lumen::Engine {
class Button;
class Object;
class Text;
class Toggle;
struct Sprite;
}  // namespace Lumen::Engine

namespace Lumen {

class AuctionManager;

class AuctionPanel : public Engine::Component {
 public:
  static constexpr float kSlideSeconds = 0.15f;
  static constexpr const char* kEmptyKey = "key_bagempty";

  Engine::Handle<Engine::Button> close;
  Engine::Handle<Engine::Object> perfumeContext, spicesContext, perfumeContextGo, spicesContextGo, bagEmptyTxt;
  Engine::Handle<Engine::Toggle> togglePerfume, toggleSpices;
  Engine::Handle<Engine::Text> togglePerfumeLabel, toggleSpicesLabel;
  // True from the end of the slide up to the end of the slide down.
  bool showingSelf = false;
  Engine::Color UnSelect = Engine::Color::rgb(0x7C5246), Select = Engine::Color::rgb(0xFFFFFF);
  Engine::Handle<AuctionManager> auctionManager;
  std::function<void(const Engine::Sprite*, int, std::vector<int>)> StartAuction;

  // Slides the sheet up on the perfume tab; ignored while it is up.
  void ShowAuctionBagPanel();
  void OnCloseClick();
  // v 0 the perfumes, 1 the spices.
  void ToggleValueChange(int v, bool on);
  void RefreshPerfume();
  void RefreshSpices();
  // Logs the bids, starts the auction and closes the sheet.
  void GetAllAuctionPrice(const Engine::Sprite* sp, const std::vector<int>& prices, int maxPrice);

  void awake() override;
  void start() override;
  void onDestroy() override;
  void load(const Engine::Properties& p) override;

 private:
  void slide(float y, bool up);
  float height() const;
};

}  // namespace Lumen
