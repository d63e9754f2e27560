/*
 * Hands queued customers to idle services and carries building levels into them. start() applies
 * the saved levels and subscribes to data changes; a matching change then passes through
 * OnDataModifyHandler, OnServiceLevelUp and SetLevel, while update() tries one take-up a frame.
 * Both paths meet in the service's state: a level above 0 turns Locked into Idle, and the plain
 * take-up picks from Idle services alone.
 */
#include "floor/stations/server.hpp"

#include <stdexcept>

#include "core/game_manager.hpp"
#include "core/utils/game_services.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"
#include "floor/game_context.hpp"
#include "floor/guests/guest_queue.hpp"
#include "floor/guests/tourist.hpp"
#include "floor/stations/service.hpp"
#include "floor/walking/abstract_character.hpp"
#include "floor/whole_number.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace Engine;

void Server::load(const Properties& p) {
  if (p.has("serviceType")) {
    try {
      serviceType = parseServiceType(p.text("serviceType"));
    } catch (const std::invalid_argument& e) {
      p.fail(e.what());
    }
  }
  IsNoContentServer = p.flag("isNoContentServer", IsNoContentServer);
  p.reference("queue", [this](Object& o) { queue = &o.require<GuestQueue>(); });
  p.references("services", [this](Object& o) { services.emplace_back(&o.require<Service>()); });
}

void Server::awake() {
  if (!services.empty()) return;
  for (Object* child : object().children())
    if (Service* s = child->get<Service>()) services.emplace_back(s);
}

void Server::start() { InitServices(); }

void Server::onDestroy() {
  // The listener holds a bare this, so it has to go before the station does. The manager may
  // already be gone at shutdown, and id 0 means nothing is subscribed.
  if (subscription_ && GameManager::Instance) GameManager::Instance->DataModifyHandle.remove(subscription_);
  subscription_ = 0;
}

void Server::InitServices() {
  BeanManager* store = BeanManager::Instance;
  if (!store) throw NullReferenceError(object().path() + ": no player state to read the building levels from");
  // Saved levels go straight to SetLevel rather than OnServiceLevelUp, so no unlock or upgrade
  // effect plays on loading. The call is virtual, so a derived station's own rule applies here
  // too.
  for (auto& s : services)
    if (Service* service = s.get()) SetLevel(*service, store->GetAdornLv(WholeNumber(service->serviceId, "serviceId")));
  if (!GameManager::Instance) throw NullReferenceError(object().path() + ": no game manager to hear level changes");
  // A second call applies the levels again but doesn't add a second listener.
  if (!subscription_)
    subscription_ = GameManager::Instance->DataModifyHandle.add(
        [this](Bean bean, const std::string& paras) { OnDataModifyHandler(bean, paras); }, this);
}

Service* Server::GetAvaliableService() {
  std::vector<Service*> idle;
  for (auto& s : services)
    if (s && s->state == ServiceState::Idle) idle.push_back(s.get());
  if (idle.empty()) return nullptr;
  return world().system<GameServices>().random.pick(idle);
}

std::vector<Service*> Server::GetAllWaitService() const {
  std::vector<Service*> out;
  for (auto& s : services)
    if (s && s->state == ServiceState::Wait) out.push_back(s.get());
  return out;
}

bool Server::IsServerOpened() const {
  for (auto& s : services)
    if (s && s->state != ServiceState::Locked) return true;
  return false;
}

bool Server::CanAcceptGuest() const {
  if (!IsServerOpened()) return false;
  for (auto& s : services)
    if (s && s->state == ServiceState::Idle) return true;
  return queue && !queue->IsQueueFull();
}

void Server::SetLevel(Service& service, int level) {
  // Level 0 locks from any state. Above 0 only Locked changes, so a service in Work that goes from
  // level 2 to 3 keeps its state and its customer.
  if (level == 0)
    service.state = ServiceState::Locked;
  else if (service.state == ServiceState::Locked)
    service.state = ServiceState::Idle;
  service.SetLevel(level);
}

bool Server::IsDataModifyRelated(Bean bean, const std::string& paras) const {
  if (bean != Bean::Adorn) return false;
  // "200,3" gives "200". Without a comma find returns npos and substr keeps the whole text, so a
  // bare "200" still counts as related and the handler then reports the lacking level.
  std::string group = paras.substr(0, paras.find(','));
  return FindService(group) != nullptr;
}

void Server::OnDataModifyHandler(Bean adorn, const std::string& paras) {
  // A listener's exception would reach the store that announced the change: keep it here.
  world().guarded(&object(), "building level change", [&] {
    // Checked before parsing, so a malformed change for another station's building raises no error
    // here.
    if (!IsDataModifyRelated(adorn, paras)) return;
    size_t comma = paras.find(',');
    if (comma == std::string::npos) throw std::invalid_argument("building change \"" + paras + "\" has no level");
    OnServiceLevelUp(paras.substr(0, comma), WholeNumber(std::string_view(paras).substr(comma + 1), "level"));
  });
}

Service* Server::FindService(const std::string& serviceId) const {
  for (auto& s : services)
    if (s && s->serviceId == serviceId) return s.get();
  return nullptr;
}

void Server::OnServiceLevelUp(const std::string& serviceId, int level) {
  Service* service = FindService(serviceId);
  if (!service) return;
  SetLevel(*service, level);
  GameContext& ctx = GameContext::Require();
  if (level == 1)
    ctx.PlayServiceUnlockEffect(*service);
  else
    ctx.PlayServiceUpgradeEffect(*service);
}

void Server::update() { TakeUpGuest(); }

void Server::TakeUpGuest() {
  if (IsNoContentServer || !queue) return;
  // The free service is sought before the queue is touched; otherwise a customer would leave the
  // queue with nowhere to go.
  Service* service = GetAvaliableService();
  if (!service) return;
  IQueueUp* next = queue->Dequeue();
  // An empty queue's null passes through the cast as null and ends the take-up below.
  auto* guest = dynamic_cast<Tourist*>(next);
  if (!guest) return;
  // Registering sets the state to Wait before the walk begins, so the next frame's take-up can't
  // choose the same service.
  service->RegisterWork(guest, kPlainDuration, nullptr, nullptr, kPlainPrice, nullptr);
  // The walk outlasts this call, so the arrival callback holds a handle and does nothing if the
  // service has gone by then.
  Handle<Service> at(service);
  Vec3 place = service->object().position();
  guest->walker().SetDestination({place.x, place.y}, [at] {
    if (Service* s = at.get()) s->StartWork();
  });
}

}  // namespace Lumen
