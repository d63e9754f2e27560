#pragma once
// "AdvertisePanel", the promotion overview the HUD's promotion-level icon opens: one row a promotion level, with the
// prestige it needs, what it brings and which customers it reaches; the reached level is framed, the passed ones are
// marked done and the ones not reached yet show their dim picture.
//
//   UIManagers::Instance->ShowWindow("AdvertiseIcon", "AdvertisePanel", {});
//
// Its rows are made from "Prefabs/UI/Adverts/AdvertiseItem".
#include <string>
#include <vector>

#include "core/windows/windows.hpp"
#include "engine/core/handle.hpp"

namespace Lumen::Engine {
class Image;
}

namespace Lumen {

class Multilingual;
class ImageText;
struct Advertise;

// The lines a promotion row lists under "Information": its reach, then its taps, or the customers it brings and
// then its taps. Texts already translated.
std::vector<std::string> PromotionLines(const Advertise& row);

class AdvertiseItem final : public Engine::Component {
 public:
  // The reached and the not-yet-reached picture of each level, in level order.
  std::vector<std::string> Icons, DesIcons;
  Engine::Handle<Multilingual> Name, Name2, Describe;
  Engine::Handle<ImageText> UnlcokInf;
  Engine::Handle<Engine::Object> Used, Finished;
  Engine::Handle<Engine::Image> Icon;
  std::vector<Engine::Handle<Multilingual>> Information;
  const Advertise* advertise = nullptr;

  void SetData(const Advertise& data);

  void load(const Engine::Properties& p) override;
  void awake() override;

 private:
  bool bound_ = false;
};

class AdvertisePanel final : public BasicWindow {
 public:
  static constexpr const char* kItemPrefab = "Prefabs/UI/Adverts/AdvertiseItem";

  Engine::Handle<Engine::Object> ContextView;
  std::vector<Engine::Handle<AdvertiseItem>> advertiseItems;

  void Init() override;
  void UpdateUI() override;
};

}  // namespace Lumen
