/*
 * Builds an album with one slot for each customer kind in the table and opens a kind's card when
 * its slot is clicked. Init creates the slots once; UpdateUI then refreshes them from the saved
 * state, counts the served kinds and moves those to the front. A slot draws itself in SetData,
 * which can be run again at any time, and keeps its red dot registered under the customer's group.
 */
#include "hud/windows/custom/custom_panel.hpp"

#include "core/utils/utils.hpp"
#include "core/widgets/multilingual.hpp"
#include "core/widgets/red_dot_node.hpp"
#include "core/windows/ui_managers.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/layout.hpp"
#include "engine/core/object.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"
#include "hud/red_dot_system.hpp"
#include "hud/windows/custom/customer_card.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace Engine;

namespace {}  // namespace

// ---------------------------------------------------------------- one slot

void CustomItem::awake() { bind(); }

void CustomItem::bind() {
  // Both awake and SetData come here, whichever is first, and a set Icon marks the work as done.
  // Without this test the second call would add another click handler and one click would open the
  // card twice.
  if (Icon) return;
  Engine::Object& o = object();
  redDotNode = Handle<RedDotNode>(&o.child("RedDotNode").require<RedDotNode>());
  ItemBtn = Handle<Button>(&o.require<Button>());
  Icon = Handle<Image>(&o.child("Icon").require<Image>());
  Lock = Handle<Engine::Object>(&o.child("Lock"));
  Name = Handle<Multilingual>(&o.child("NameBg/Name").require<Multilingual>());
  ItemBtn->onClick.add([this] { Utils::ButtonClick(object(), [this] { OnClick(); }); }, this);
}

bool CustomItem::Served() const {
  return CurrCustomer && BeanManager::Instance && BeanManager::Instance->GetCustomerAttended(CurrCustomer->Group);
}

void CustomItem::SetData(const Customer& customer) {
  bind();
  Lock->setActive(false);
  // Only the address is kept, so the customer passed in must outlive the slot.
  CurrCustomer = &customer;
  // The type and group are filled in before the node is handed to the red dot system, so it is
  // registered with this customer's values.
  redDotNode->RedDotType = RedDot::Customer;
  redDotNode->Group = customer.Group;
  if (RedDotSystem::Instance) RedDotSystem::Instance->AddRedDot(*redDotNode);
  if (Served()) {
    Name->SetKey(customer.Name);
    ShowCustomerPicture(*Icon, customer.Icon);
  } else {
    Name->SetKey(kUnknownCustomerText);
    ShowCustomerPicture(*Icon, kUnknownCustomerPicture);
  }
  if (RedDotSystem::Instance) RedDotSystem::Instance->ShowCustomer(*redDotNode, customer.Group);
}

void CustomItem::OnClick() {
  // A kind not served yet is not stopped here; its card opens with the unknown name and picture.
  if (Lock->activeSelf() || !CurrCustomer) return;
  if (UIManagers::Instance) UIManagers::Instance->ShowWindow("CustomPanel", "CustomInfoPanel", CurrCustomer);
}

// ---------------------------------------------------------------- the album

void CustomPanel::load(const Properties& p) {
  BasicWindow::load(p);
  // Without a "counter" property the default path stays. Init looks the counter up by this path
  // and throws if nothing is there.
  if (p.has("counter")) counterPath_ = p.text("counter");
}

void CustomPanel::Init() {
  Engine::Object* content = frameChild("CustomItemsView/Viewport/Content");
  if (!content) throw NotFoundError(object().path() + " has no CustomItemsView/Viewport/Content");
  CustomItemView = Handle<Engine::Object>(content);
  Engine::Object* counter = frameChild(counterPath_);
  if (!counter) throw NotFoundError(object().path() + " has no " + counterPath_);
  UnLockCustoms = Handle<Text>(&counter->require<Text>());
  auto& layouts = world().system<Layouts>();
  for (const Customer& row : DataManager::Require().Customers()) {
    Engine::Object& o = layouts.instantiate("Prefabs/UI/Custom/CustomItem", content);
    o.setName("CustomItem" + std::to_string(row.Group));  // so that a script or a test can pick a kind
    o.setLocalScale(1.f);
    o.setLocalPosition({0, 0, 0});
    auto& item = o.require<CustomItem>();
    item.SetData(row);
    CustomItems.emplace_back(&item);
  }
}

void CustomPanel::UpdateUI() {
  int served = 0;
  for (auto& item : CustomItems) {
    if (!item || !item->CurrCustomer) continue;
    const Customer& row = DataManager::Require().GetCustomer(item->CurrCustomer->Group);
    if (BeanManager::Instance && BeanManager::Instance->GetCustomerAttended(row.Group)) ++served;
    item->SetData(row);
  }
  // The total is the number of slots, so 3 served kinds among 20 slots read "3/20".
  UnLockCustoms->setText(std::to_string(served) + "/" + std::to_string(CustomItems.size()));
  // Served kinds move to the front in the order they stand, so each part keeps its table order.
  int front = 0;
  // The loop walks a copy of the list because setSiblingIndex reorders the real one. With B and D
  // served, A B C D becomes B A C D and then B D A C.
  std::vector<Engine::Object*> children = CustomItemView->children();
  for (Engine::Object* child : children) {
    auto* item = child->get<CustomItem>();
    if (item && item->Served()) child->setSiblingIndex(front++);
  }
}

void CustomPanel::WindowShowed() {
  if (!RedDotSystem::Instance) return;
  for (auto& item : CustomItems)
    if (item && item->CurrCustomer) RedDotSystem::Instance->ShowCustomer(*item->redDotNode, item->CurrCustomer->Group);
}

// Slots appear one after another: slot 10 waits 0.2 seconds. The slot can be destroyed during the
// wait, so the handle is tested after it, and the slot takes clicks only from then on.
Routine CustomPanel::ShowItem(int ix, Handle<CustomItem> item) {
  co_await Seconds{static_cast<float>(ix) * 0.02f};
  if (!item) co_return;
  world().system<Tweens>().scale(item->object(), 1.f, 0.05f);
  if (item->CurrCustomer) item->SetData(*item->CurrCustomer);
  item->ItemBtn->interactable = true;
}

}  // namespace Lumen
