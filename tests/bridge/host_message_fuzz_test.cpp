// The reader of the host's messages on damaged messages: every message the host sends, its target, method and
// argument damaged many thousand times, is handled or dropped with a warning that says why; none logs an error,
// throws past the bridge or crashes. The purchase report's reader alone refuses with a MalformedHostMessage.
#include <gtest/gtest.h>

#include "../fuzz_mutator.hpp"
#include "bridge/desktop_host.hpp"
#include "bridge_rig.hpp"

using namespace Lumen;
using namespace Lumen::Testing;

namespace {

// Valid messages as a host sends them.
const std::vector<HostMessage>& goodMessages() {
  static const std::vector<HostMessage> all = {
      {VexoBridge::kObjectName, "OnRewardGet", "1"},
      {VexoBridge::kObjectName, "OnAdPlatformName", "admob"},
      {VexoBridge::kObjectName, "OnAdsShow", "admob"},
      {VexoBridge::kObjectName, "OnAdsClick", "admob"},
      {VexoBridge::kObjectName, "OnAdsComplete", "admob"},
      {VexoBridge::kObjectName, "PaySuccessCallBack", "vt_tovr120584002.vip.999"},
      {VexoBridge::kObjectName, "OnPurchaseSuccess", "2|vt_tovr120584002.vip.999|7,5|EUR|ord|1"},
      {VexoBridge::kObjectName, "OnPurchaseSuccess", "0|vt_tovr120584002.vip.999|1.234,50|USD|GPA.33-12|0"},
      {VexoBridge::kObjectName, "OnPurchaseHistoryResponse", R"({"skus":"vt_tovr120584002.vip.999,other"})"},
      {VexoBridge::kObjectName, "RewardAdLoaded", "true"},
      {VexoBridge::kObjectName, "OnNetTime", "1772442000"},
      {VexoBridge::kGameManagerName, "OnDebug", "true"},
      {VexoBridge::kGameManagerName, "OnDebug", "False"},
  };
  return all;
}

}  // namespace

TEST(HostMessageFuzz, DamagedMessagesAreHandledOrDroppedWithAReason) {
  DesktopHost host;
  LogLines log;
  BridgeRig rig(host);
  int historyHeard = 0;
  rig.bridge->queryHistoryHandler.add([&](const std::string&) { ++historyHeard; });
  std::vector<std::string> pool;
  for (const auto& g : goodMessages()) {
    pool.push_back(g.method);
    pool.push_back(g.argument);
  }
  const uint64_t seed = fuzzSeed();
  const int rounds = fuzzRounds(20000);
  Mutator m(seed);
  for (int round = 0; round < rounds; ++round) {
    HostMessage message = goodMessages()[m.pick(goodMessages().size())];
    // Mostly the argument, which carries the host's data; now and then the address too.
    switch (m.pick(6)) {
      case 0:
        message.method = m.mutate(message.method, pool);
        break;
      case 1:
        message.target = m.mutate(message.target, pool);
        break;
      default:
        message.argument = m.mutate(message.argument, pool);
    }
    rig.bridge->Receive(message);
    if (round % 64 == 0) rig.frame();
    if (!log.errors.empty()) {
      ADD_FAILURE() << "seed " << seed << " round " << round << ": " << message.target << "." << message.method << "("
                    << message.argument << "): " << log.errors.front();
      log.errors.clear();
    }
    if (HasFailure()) break;
  }
  // Some damaged messages still read, and many are refused.
  EXPECT_GT(log.warnings.size(), static_cast<size_t>(rounds / 10));
  for (const auto& w : log.warnings)
    if (w.find("dropped") == std::string::npos && w.find("host message") == std::string::npos) {
      ADD_FAILURE() << "a warning that is not a dropped message: " << w;
      break;
    }
}

TEST(HostMessageFuzz, DamagedPurchaseReportsReadOrAreRefused) {
  const std::vector<std::string> reports = {"2|vt_tovr120584002.vip.999|7,5|EUR|ord|1",
                                            "0|vt_tovr120584002.vip.999|1.234,50|USD|GPA.33-12|0", "1|sku|0.99|JPY||2"};
  // What the fuzzer found once: the number reader takes these words, and no price is one of them.
  for (const char* price : {"nan", "NaN", "inf", "-inf", "infinity", "-0.5"})
    EXPECT_THROW(PurchaseMessage::parse(std::string("0|sku|") + price + "|USD|o|0"), MalformedHostMessage) << price;
  const uint64_t seed = fuzzSeed();
  const int rounds = fuzzRounds(20000) * 5;
  Mutator m(seed + 2);
  for (int round = 0; round < rounds; ++round) {
    const std::string text = m.mutate(reports[m.pick(reports.size())], reports);
    try {
      PurchaseMessage p = PurchaseMessage::parse(text);
      EXPECT_FALSE(p.sku.empty()) << text;
      EXPECT_GE(p.price, 0) << text;
    } catch (const MalformedHostMessage&) {
    } catch (const std::exception& e) {
      FAIL() << "seed " << seed << " round " << round << ": " << e.what() << "\n" << text;
    }
  }
}
