#pragma once
// What the beauty wing's stations (the beauty bed, the nail-art desk, the spa tub and the foot-massage chair) share:
// a job of fixed length at the building's price. Each frame the first customer in the queue goes to a random free
// place and walks there; on arrival the treatment plays under a draining bar, and when the time is up the customer
// is routed on and pays in silver. While the wing's billboard bonus runs, every job pays its rate times the price.
//
//   <Object name="NailServer"><NailArtServer serviceType="NailArt" queue="NailServerQueue" services="NailDesk700"
//     worker="NailDesk700/Manicurist" progressTemplate="Prefabs/Floor/Stations/StationProgress"/></Object>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/handle.hpp"
#include "floor/stations/server.hpp"

namespace Lumen {

namespace Engine {
class Object;
}

class ServerBubble;
class Service;
class Tourist;

class BeautyStation : public Server {
 public:
  // The billboard bonuses: the one that raises these stations' prices and the one that raises passive coins.
  static constexpr int kJobBonusGroup = 500;
  static constexpr int kTipBonusGroup = 600;

  // The station's bubble; shown by the building taps, not by the jobs.
  Engine::Handle<ServerBubble> bubble;
  // The pooled bar that drains over the station while it works.
  std::string progressTemplate = "Prefabs/Floor/Stations/StationProgress";
  // The figure that works here; none: the station has no worker.
  Engine::Handle<Engine::Object> worker;

  // A job's price: the building row's OtherCostAllVal at the service's level, times the bonus rate while the bonus
  // of kJobBonusGroup runs, kept within a 32-bit integer.
  static int64_t JobPrice(const Service& service);
  // The rate of a running billboard bonus, 1 while it does not run. A rate that is not a whole number, or a bonus
  // level with no row, counts as 1 (with a warning): a price must always come out.
  static int BonusRate(int group);

  void load(const Engine::Properties& p) override;

 protected:
  using Callback = std::function<void()>;
  // How long one job lasts, whatever the building's level.
  virtual float Duration() const = 0;
  // What the job start and the job end do to this customer at this place.
  virtual Callback WorkOf(Service& service, Tourist& guest) = 0;
  virtual Callback FinishOf(Service& service, Tourist& guest) = 0;

  void TakeUpGuest() override;
  // A bar over `over` that empties in `seconds`.
  void ShowProgress(Engine::Object& over, float seconds);
  // The worker stands at his place while the first service is built.
  void ShowWorkerByFirstService();
  Service* FirstService() const;
};

}  // namespace Lumen
