/*
 * Draws one stock entry and takes one piece from stock per tap. The two SetData overloads set
 * which table id_ refers to, and Redraw and OnClick branch on that; counts are read from
 * BeanManager each time rather than kept here.
 */
#include "hud/windows/perfume/stock_row.hpp"

#include "core/tables/data_manager.hpp"
#include "core/widgets/multilingual.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"
#include "hud/windows/perfume/pictures.hpp"
#include "state/bean_manager.hpp"

namespace Lumen {

using namespace Engine;

void StockRow::SetData(const PerfumeBean& bean) {
  id_ = bean.id;
  perfume_ = true;
  Redraw();
}

void StockRow::SetData(const SpicesBean& bean) {
  id_ = bean.id;
  perfume_ = false;
  Redraw();
}

void StockRow::start() {
  Button* button = object().get<Button>();
  if (!button) throw NotFoundError(object().path() + ": a stock row without its button");
  button->onClick.add([this] { OnClick(); }, this);
}

void StockRow::Redraw() {
  BeanManager& store = BeanManager::Require();
  const DataManager& data = DataManager::Require();
  int num = perfume_ ? store.GetPerfumeBean(id_).num : store.GetSpicesBean(id_).num;
  const std::string& name = perfume_ ? data.GetPerfume(id_).Name : data.GetSpices(id_).Name;
  Image& icon = *object().requireAt<Image>("Icon");
  icon.setSprite(perfume_ ? PerfumePicture(id_) : SpicePicture(id_));
  icon.color.a = icon.sprite() ? 1.f : 0.f;
  object().requireAt<Multilingual>("Name")->SetKey(name);
  object().requireAt<Text>("Number")->setText(std::to_string(num));
  // The row may be destroyed by others during the delay, so the callback holds a handle and checks
  // it first.
  if (num <= 0) {
    Handle<Object> self(&object());
    invoke("gone", kGoneDelay, [self] {
      if (self) self->destroy();
    });
  }
}

// The confirm callback runs before the piece is taken, so it still sees the old count. Going from
// 1 to 0 makes the final Redraw schedule the removal, and taps during that delay stop at the count
// check.
void StockRow::OnClick() {
  BeanManager& store = BeanManager::Require();
  const DataManager& data = DataManager::Require();
  if (perfume_) {
    if (store.GetPerfumeBean(id_).num <= 0) return;
    if (perfumeConfirm) perfumeConfirm(data.GetPerfume(id_));
    store.SubOnePerfume(id_);
  } else {
    if (store.GetSpicesBean(id_).num <= 0) return;
    if (spicesConfirm) spicesConfirm(data.GetSpices(id_));
    store.SubOneSpices(id_);
  }
  Redraw();
}

}  // namespace Lumen
