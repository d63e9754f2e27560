// The guest queue: slots along the line, a full queue that still takes more, closing up after the head leaves, a
// gap left by a member taken out of the middle, and members whose figure is gone.
#include <gtest/gtest.h>

#include "floor_fixture.hpp"

using namespace Lumen;
using namespace Lumen::Testing;
using Lumen::Engine::Vec2;

namespace {

// A member that records what the queue tells it.
class Member : public Engine::Component, public IQueueUp {
 public:
  FloorRecord* record = nullptr;
  GuestQueue* queue = nullptr;
  Vec2 slot{-99, -99};
  void OnEnqueue(GuestQueue& q) override {
    queue = &q;
    record->add(object().name() + " joins");
  }
  void SetQueuePosition(Vec2 pos) override {
    slot = pos;
    record->add(object().name() + " to " + std::to_string(static_cast<int>(pos.y)));
  }
  bool IsInPosition(Vec2 pos) const override { return pos == slot; }
  void OnDequeue() override {
    queue = nullptr;
    record->add(object().name() + " leaves");
  }
};

class FloorQueue : public FloorTest {
 protected:
  Member& member(const std::string& name) {
    auto& m = world.create(name).add<Member>();
    m.record = &record;
    return m;
  }
};

}  // namespace

TEST_F(FloorQueue, SlotsLieAlongTheLineAndTheHeadLeavesLast) {
  // A direction of length 2 with a spacing of 0.5 puts the slots one unit apart.
  GuestQueue& q = queue("Queue", {3, 10}, {0, -2}, 2, 0.5f);
  EXPECT_EQ(q.SlotPosition(2), Vec2(3, 8));
  Member &a = member("A"), &b = member("B"), &c = member("C");
  q.Enqueue(a);
  q.Enqueue(b);
  EXPECT_TRUE(q.IsQueueFull());
  q.Enqueue(c);  // full, and still taken
  EXPECT_EQ(q.QueueCount(), 3);
  EXPECT_EQ(record.lines, (std::vector<std::string>{"A to 10", "A joins", "B to 9", "B joins", "C to 8", "C joins"}));
  EXPECT_EQ(a.queue, &q);

  record.clear();
  EXPECT_EQ(q.Dequeue(), &a);
  // The others move up first; the head hears it left after that.
  EXPECT_EQ(record.lines, (std::vector<std::string>{"B to 10", "C to 9", "A leaves"}));
  EXPECT_EQ(a.queue, nullptr);
  EXPECT_EQ(q.GetInnerQueue(), (std::vector<IQueueUp*>{&b, &c}));
  EXPECT_TRUE(q.IsQueueFull());
  q.Dequeue();
  EXPECT_FALSE(q.IsQueueFull());
  q.Dequeue();
  EXPECT_EQ(q.Dequeue(), nullptr);
}

TEST_F(FloorQueue, ARemovedMemberLeavesAGapUntilTheNextDequeue) {
  GuestQueue& q = queue("Queue", {0, 0}, {0, 1}, 5, 1);
  Member &a = member("A"), &b = member("B"), &c = member("C");
  for (Member* m : {&a, &b, &c}) q.Enqueue(*m);
  record.clear();
  q.RemoveItem(b);
  EXPECT_TRUE(record.lines.empty());  // neither told to move nor told it left
  EXPECT_EQ(b.queue, &q);
  EXPECT_EQ(c.slot, Vec2(0, 2));
  q.Dequeue();
  EXPECT_EQ(c.slot, Vec2(0, 0));
  EXPECT_EQ(q.QueueCount(), 1);
}

TEST_F(FloorQueue, AFigureDestroyedWhileQueuedDropsOut) {
  GuestQueue& q = queue("Queue", {0, 0}, {0, 1}, 2, 1);
  Member &a = member("A"), &b = member("B");
  q.Enqueue(a);
  q.Enqueue(b);
  a.object().destroy();
  frame();
  EXPECT_EQ(q.QueueCount(), 1);
  EXPECT_EQ(q.Dequeue(), &b);
}

TEST_F(FloorQueue, ACustomerWalksToHisSlot) {
  GuestQueue& q = queue("Queue", {2, 0}, {1, 0}, 3, 1);
  Tourist& first = guest("First", {-3, -3});
  Tourist& second = guest("Second", {-3, 3});
  q.Enqueue(first);
  q.Enqueue(second);
  EXPECT_EQ(second.currentQueue.get(), &q);
  run(8);
  EXPECT_TRUE(first.IsInPosition({2, 0}));
  EXPECT_TRUE(second.IsInPosition({3, 0}));
  Tourist& still = guest("Still", {0, 0});
  EXPECT_TRUE(still.IsInPosition({0, 0.19f}));
  EXPECT_FALSE(still.IsInPosition({0, 0.2f}));  // exactly 0.2 away is not there
  q.Dequeue();
  EXPECT_EQ(second.currentQueue.get(), &q);
  EXPECT_EQ(first.currentQueue.get(), nullptr);
  run(2);
  EXPECT_TRUE(second.IsInPosition({2, 0}));
}
