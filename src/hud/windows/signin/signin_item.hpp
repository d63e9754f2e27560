#pragma once
// One day tile of the seven-day sign-in: the day's number, what it pays and whether it is to come, today's or
// taken. Only today's tile pays, and only on a day not yet taken.
//
//   <SigninItem day="2" itemBg="ui/signin/tile_next ui/signin/tile_today ui/signin/tile_taken"/>
#include <array>
#include <string>

#include "core/tables/data_manager.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace Lumen::Engine {
class Image;
class Text;
struct Sprite;
}  // namespace Lumen::Engine

namespace Lumen {

class SigninItem : public Engine::Component {
 public:
  // Its index, 0 to 6.
  int Day = 0;
  // The backgrounds of a day to come, today's and a day taken.
  std::array<std::string, 3> ItemBg;
  Engine::Handle<Engine::Image> icon, background;
  Engine::Handle<Engine::Text> day, number;
  const Signin* signin = nullptr;
  int awardNum = 0;
  // The store's count of days taken, as last seen.
  int singinDay = 0;

  void load(const Engine::Properties& p) override;
  void awake() override;
  void onEnable() override { SetState(); }
  void SetState();
  // Pays `awardOdd` times the day's reward when this is today's tile; true when it paid.
  bool OnItemClick(int awardOdd);

 private:
  void focusDecoration(int group);
  void flyItem(int group, int level);
};

}  // namespace Lumen
