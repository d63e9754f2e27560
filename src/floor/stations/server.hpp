#pragma once
// A station of the salon: a set of places of work of one kind that share one queue. Each frame it hands the first
// customer in its queue to a free place; it keeps its places' looks in step with their buildings' levels.
//
//   <Object name="NailServer"><Server serviceType="NailArt" queue="Queue" services="Desk1 Desk2"
//     isNoContentServer="false"/></Object>
//
// The stations with their own take-up (the barber chairs, the beauty bed ...) derive from it and override
// TakeUpGuest, SetLevel or CanAcceptGuest.
#include <string>
#include <vector>

#include "core/bean.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "floor/stations/service_type.hpp"

namespace Lumen {

class GuestQueue;
class Service;

class Server : public Engine::Component {
 public:
  // The plain take-up's job.
  static constexpr float kPlainDuration = 5;
  static constexpr int64_t kPlainPrice = 100;

  // None: routing sends nobody here.
  Engine::Handle<GuestQueue> queue;
  // The places of work; the services among the object's children when the layout names none.
  std::vector<Engine::Handle<Service>> services;
  ServiceType serviceType = ServiceType::Barber;
  // When true the plain take-up does nothing; stations with their own take-up ignore it.
  bool IsNoContentServer = true;

  // Applies every service's saved level and starts listening for level changes.
  void InitServices();
  // A random service in state Idle, or nullptr.
  Service* GetAvaliableService();
  std::vector<Service*> GetAllWaitService() const;
  // At least one service is built.
  bool IsServerOpened() const;
  // Opened, and with an idle service or room in the queue.
  virtual bool CanAcceptGuest() const;
  // Locked at 0, Idle when a locked service is built, a running job left alone; then the service's look.
  virtual void SetLevel(Service& service, int level);
  // A building level of one of this station's services changed ("group,level").
  void OnDataModifyHandler(Bean adorn, const std::string& paras);
  bool IsDataModifyRelated(Bean bean, const std::string& paras) const;
  // Applies the new level and plays the unlock effect (level 1) or the upgrade effect (any other).
  void OnServiceLevelUp(const std::string& serviceId, int level);
  Service* FindService(const std::string& serviceId) const;

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;
  void load(const Engine::Properties& p) override;

 protected:
  // One customer at most a frame: the plain station serves him 5 s for 100 at the service's own place.
  virtual void TakeUpGuest();

 private:
  int subscription_ = 0;
};

}  // namespace Lumen
