/*
 * Carries the tutorial from the first landed coin to the hairstyle button. A landing coin claims
 * the guide target at step 7 and gets the pointing mark; a tap then clears that target and starts
 * a chain in which each dialog's callback opens the next. The step number and the target, both
 * kept in FloorGuide, are the only state shared between the two entry points.
 */
#include "floor/pickups/pickup_guide.hpp"

#include "bridge/kelm_manager.hpp"
#include "core/windows/ui_managers.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/world_pass.hpp"
#include "floor/floor_links.hpp"
#include "floor/pickups/drop_coin.hpp"

namespace Lumen::PickupGuide {

using namespace Engine;

namespace {

FloorGuide* runningGuide() {
  FloorGuide* guide = FloorGuide::Instance;
  return guide && guide->RunGuide() ? guide : nullptr;
}

void setStep(FloorGuide& guide, int step) {
  guide.SetGuideStep(step);
  if (KelmManager* kelm = KelmManager::Instance) kelm->Event_guidance_click(step);
}

// The HUD's hairstyle button, wherever the HUD hangs.
Object* hairIcon(const World& world) {
  // A root may itself be the menu, so its own name is tested before searching below it. A menu
  // without the icon doesn't end the search.
  for (Object* root : world.roots())
    if (Object* menu = root->name() == "BottomMenu" ? root : root->findDeep("BottomMenu"))
      if (Object* icon = menu->find("HairIcon")) return icon;
  return nullptr;
}

}  // namespace

void CoinLanded(DropCoin& coin) {
  FloorGuide* guide = runningGuide();
  if (!guide || guide->GuideStep() != kCoinStep) return;
  // The first coin claims the empty target; coins landing later fail the next test and leave the
  // mark alone.
  if (!guide->GuideTarget()) guide->SetGuideTarget(&coin.object());
  if (guide->GuideTarget() != &coin.object()) return;
  // The windows the player opened while the first haircut ran go: the shade lets taps through only at the coin,
  // which a window in front would take.
  if (UIManagers* windows = UIManagers::Instance) windows->HideEveryWindow();
  Vec3 at = coin.object().position();
  View view = coin.world().findSystem<WorldPass>() ? coin.world().system<WorldPass>().view() : View{};
  guide->PlaceMark(view.toScreen({at.x, at.y}));
  guide->DoGuide(guide->Mark(), "key_guid_7", 2, 3, 1, nullptr);
}

void CoinTapped(World& world) {
  FloorGuide* guide = runningGuide();
  if (!guide) return;
  if (guide->GuideStep() == kCoinStep) {
    guide->SetGuideTarget(nullptr);
    setStep(*guide, kCoinStep + 1);
  }
  // Asked afresh because setStep has just run. A tap arriving when the step is already 8 also gets
  // through.
  if (!runningGuide() || guide->GuideStep() != kCoinStep + 1) return;
  // The callbacks keep this pointer, so the world must outlive both dialogs.
  World* w = &world;
  guide->DoGuide(nullptr, "key_guid_8", 2, 1, 0, [w] {
    FloorGuide* g = FloorGuide::Instance;
    if (!g) return;
    setStep(*g, 9);
    g->DoGuide(nullptr, "key_guid_9", 1, 1, 0, [w] {
      FloorGuide* g2 = FloorGuide::Instance;
      if (!g2) return;
      Object* icon = hairIcon(*w);
      setStep(*g2, 10);
      g2->DoGuide(icon, "key_guid_10", 1, 2, 0, nullptr);
      // Set at once, without waiting for the button to be tapped.
      setStep(*g2, 11);
    });
  });
}

}  // namespace Lumen::PickupGuide
