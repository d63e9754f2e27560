#pragma once
// "ADDialogPanel": a small confirm that offers one benefit for a rewarded advert or an ad ticket. What it offers
// follows the context it is opened with: an employee row (group 1000: lift the director's advert lock; group 800:
// bring the postman back two hours sooner), a building row (production half an hour sooner) or a letter (the
// postman sets off with the product the letter asks for; closing the dialog sends him off with nothing).
//
//   UIManagers::Instance->ShowWindow(shown, "ADDialogPanel", data.GetEmployee(1000, 0));   // const Employee*
//
// A benefit always goes to the context its advert or ticket was started with, even when the dialog has been opened
// again meanwhile.
#include <any>
#include <string>

#include "core/windows/windows.hpp"
#include "engine/core/handle.hpp"

namespace Lumen::Engine {
class Button;
}

namespace Lumen {

class Multilingual;
struct Employee;
struct Adorn;
struct Letter;
class BeanManager;

// The offer a context makes.
struct AdOffer {
  enum class Kind { None, Director, PostmanBack, Production, Letter };
  Kind kind = Kind::None;
  const Employee* employee = nullptr;
  const Adorn* adorn = nullptr;
  const Letter* letter = nullptr;
  // The message key; empty leaves the message as it was.
  std::string message;
};
AdOffer ReadAdOffer(const std::any& context);

class ADDialogPanel final : public BasicWindow {
 public:
  // How much sooner the postman comes back and production ends (seconds).
  static constexpr int kPostmanSooner = 7200;
  static constexpr int kProductionSooner = 1800;

  Engine::Handle<Multilingual> Message;
  Engine::Handle<Engine::Button> confirm;
  bool confirmed = false;
  Engine::Handle<Engine::Button> jumpAd;

  void Init() override;
  void UpdateUI() override;
  void WindowHided() override;

  // The advert button, the ticket button.
  void OnConfirm();
  void OnJumpAd();
  // The benefit of the shown context.
  void EmployeeAdCompleteHandler(const std::string& str);
  // The benefit of an offer; `where` is where the floating text rises.
  static void Grant(const AdOffer& offer, Engine::Object* where);
  // Takes one of each product group of a recipe that the bag holds, the lowest level first.
  static void TakeRecipe(BeanManager& store, const std::string& claim);

 private:
  AdOffer offer_;
  // The ticket button opened the shop: the hide that follows is no decline.
  bool toShop_ = false;
};

}  // namespace Lumen
