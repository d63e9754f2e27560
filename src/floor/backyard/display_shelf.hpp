#pragma once
// The display shelf of the back yard: up to three products from the bag stand on it, and customers sent to it stop
// in front for a moment, use up one use of a random product and may leave prestige behind. A tap on the built shelf
// opens the small bag to pick a product to show. The saved list of shown products is the truth; the sprites on the
// shelf are rebuilt from it.
//
//   <Object name="ZhanJiaServer"><ZhanJiaServer serviceType="Zhanjia" queue="ZhanJiaServerQueue"
//     guestAreas="GuestArea1 GuestArea2" productPositions="Art/ProductSlot1 Art/ProductSlot2 Art/ProductSlot3"
//     zhanjiaEmptyTips="Art/EmptyTips" skAnimation="Art/Anim"/>...</Object>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"
#include "floor/stations/server.hpp"

namespace Lumen::Engine {
class Skeleton;
}

namespace Lumen {

struct Product;
class Tourist;
class WatchArea;

class ZhanJiaServer : public Server {
 public:
  // How long a customer looks at the shelf.
  static constexpr float kLookSeconds = 2;

  struct SceneProduct {
    Engine::Handle<Engine::Object> product;
    int posIdx = 0;
    std::shared_ptr<const Product> bean;
    bool isFinished = false;
  };

  std::vector<Engine::Handle<WatchArea>> guestAreas;
  std::vector<Engine::Handle<Engine::Object>> productPositions;
  Engine::Handle<Engine::Object> zhanjiaEmptyTips;
  std::vector<SceneProduct> sceneProductList;
  // The shelf's glints; "shengchan" plays once for every use, then "daiji" again.
  Engine::Handle<Engine::Skeleton> skAnimation;

  bool CanAcceptGuest() const override;
  void GuestUseItem(Tourist& g);
  // One use of a random shown product, and maybe prestige at the customer.
  void ConsumeProduct(Tourist& g);
  void RefreshProducts();
  void OnTargetClick();
  // The player picked a product in the small bag: it goes on the first free slot, and one leaves the bag.
  void ShowMiniBig(const Product& product, std::function<void(bool, int)> used);

  void awake() override;
  void start() override;
  void update() override;
  void load(const Engine::Properties& p) override;

 protected:
  void TakeUpGuest() override;

 private:
  Service* firstService() const;
  Engine::Routine look(Engine::Handle<Tourist> guest);
};

}  // namespace Lumen
