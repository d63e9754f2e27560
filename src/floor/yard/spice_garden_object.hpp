#pragma once
// The perfume quarter's spice garden and spice vendor on the floor.
//
// `XiangliaoyuanComponent` sits on the garden's object ("xiangliaoyuan"): it draws the garden at its level (the
// ground, the beds the level opens and the fallow ground of the others), the crops at their growth stage, the
// production bubble while idle, the harvest bubble once ripe and the countdown while it grows. Its one-second tick is
// the garden's clock: it turns a growing garden ripe once its end has passed, also one that ripened while the game
// was closed. A tap on the garden opens the garden window; a tap on the countdown offers the capsule finish.
//
//   <XiangliaoyuanComponent art="../../../Floor/AreaArt/xiangliaoyuan" growings="Plot1 Plot2 Plot3"
//     countDown="../../GardenCountdown" shengchanbubble="shengchan_qipao" shouhuobubble="shouhuo_qipao"/>
//
// `XiangliaoXiaofanComponent` is the spice vendor: a tap opens the spice cart, and her call for attention shows
// whenever a fresh offer is due.
#include <array>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/physics/collider.hpp"
#include "engine/platform/clock.hpp"

namespace Lumen {

namespace Engine {
class SpriteRenderer;
class Collider;
}  // namespace Engine

class postmanCountdown;

class XiangliaoyuanComponent : public Engine::Component, public Engine::Pressable {
 public:
  // The object that draws the garden's ground; its children are the land pieces and the beds.
  Engine::Handle<Engine::Object> art;
  // The three beds in plot order; each bed's child "Crop" shows the growth stage.
  std::array<Engine::Handle<Engine::Object>, 3> growings;
  Engine::Handle<Engine::Object> land1, land2, shengchanbubble, shouhuobubble;
  // The countdown over the garden, a label on its own world-space canvas.
  Engine::Handle<Engine::Object> countDown;
  // The drawings: the ground, and the growth stages "<stages>_1" .. "_6".
  std::string groundSprite = "scene/spice_garden", stageSprite = "scene/spice_garden_stage";

  void start() override;
  void update() override;
  void onTapped() override;
  void load(const Engine::Properties& p) override;

  // Shows the ground, the beds and the land pieces of the garden's level.
  void UpdateUI();
  // The second's work: ripens the garden when due and shows its state.
  void Timer();
  // The capsule finish offered by the countdown.
  void SpeedUp();
  int GetLv() const;

 private:
  void setCrops(int stage);  // -1: none
  void setCountdown(const std::string& text);
  float tick_ = 0;
  int shownLevel_ = -1;
  int shownStage_ = -2;
  bool isRipe_ = false;
};

class XiangliaoXiaofanComponent : public Engine::Component, public Engine::Pressable {
 public:
  // The call for attention over the vendor.
  Engine::Handle<Engine::Object> bangAnim;

  void start() override;
  void update() override;
  void onTapped() override;
  void load(const Engine::Properties& p) override;

 private:
  Engine::Vec3 callRest_{};
};

}  // namespace Lumen
