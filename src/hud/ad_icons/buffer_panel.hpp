#pragma once
// The buff timers of the main screen: one badge for each running advert buff with a time, showing the time it has
// left, and the one place that ends a buff once its end time has passed (also one that ran out while the game was
// closed). It looks once a second.
//
//   <Object name="BufferPanel"><BufferPanel/>
//     <Object name="Panel"><Object name="Image_200"><Object name="MultilingualTxt"><Text/></Object></Object> ...
//
// A group whose badge "Panel/Image_<group>" is missing is still ended on time; it just shows nothing. A group the
// saved state does not know is left alone.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/platform/clock.hpp"

namespace Lumen::Engine {
class Text;
}

namespace Lumen {

class BeanManager;

// Ends every buff of `groups` whose end time is not after `now`: end time back to the zero date and running flag
// cleared (not saved: a restart reads the passed end time again and ends it again). Returns the groups ended.
std::vector<int> EndPassedBuffs(BeanManager& store, const std::vector<int>& groups, Engine::LocalTime now);

class BufferPanel final : public Engine::Component {
 public:
  static constexpr float kRefreshPeriod = 1;

  // The buff groups with an end time: index i of the lists below belongs to aaa[i].
  std::vector<int> aaa{200, 300, 400, 500, 600, 700};
  std::vector<Engine::Handle<Engine::Object>> gameObjects;
  std::vector<Engine::Handle<Engine::Text>> times;
  std::vector<bool> showed;
  std::vector<Engine::LocalTime> showTime;

  // Reads the buffs, ends the passed ones and shows the badges of the running ones with their time left.
  void Refresh();

  void start() override;
};

}  // namespace Lumen
