// The Java host against a real virtual machine, with our stand-ins for the phone's classes: the calls reach Java
// with the right signatures, the host's messages come back from Java threads and are handled between frames, and
// Java failures reach the game as errors.
#include <gtest/gtest.h>

#ifdef LUMEN_JAVA_HOST
#include <jni.h>

#include <sstream>

#include "bridge/java_host.hpp"
#include "bridge_rig.hpp"

using namespace Lumen;
using namespace Lumen::Testing;

namespace {

// The Java classes keep their state in static fields, which outlive the fixture. Each test
// therefore gets a new host and rig, but must put back any Java flag that SetUp does not reset.
class JavaHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the Java virtual machine's own signal handling does not run under AddressSanitizer";
#else
    try {
      vm = JavaHost::virtualMachine(LUMEN_JAVA_HOST_JAR);
    } catch (const HostError& e) {
      GTEST_SKIP() << e.what();
    }
    host = std::make_unique<JavaHost>(vm);
    rig = std::make_unique<BridgeRig>(*host);
    rig->game->IsUseSdk = true;
    // Clears what an earlier test, or the building of the host and rig just above, may have left
    // in the Java classes, so that the lists read later hold only the test's own calls.
    setFlag("com/vexoplay/player/KelmEvent", "failing", false);
    takeCalls("com/vexoplay/player/VexoBridge");
    takeCalls("com/vexoplay/player/KelmEvent");
#endif
  }
  // The rig works on the host, so it goes first. This also runs after a skipped SetUp, when both
  // pointers are empty and the resets do nothing.
  void TearDown() override {
    rig.reset();
    host.reset();
  }

  // A JNIEnv belongs to one thread, so it is asked for anew each time and not stored. On a thread
  // that is not attached to the virtual machine the result stays null.
  JNIEnv* env() const {
    JNIEnv* e = nullptr;
    vm->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_8);
    return e;
  }
  void setFlag(const char* cls, const char* field, bool on) const {
    JNIEnv* e = env();
    jclass c = e->FindClass(cls);
    e->SetStaticBooleanField(c, e->GetStaticFieldID(c, field, "Z"), on ? JNI_TRUE : JNI_FALSE);
    // Local references are normally freed when a native method returns to Java. This code was not
    // called from Java, so they would pile up unless deleted by hand.
    e->DeleteLocalRef(c);
  }
  // The stand-in's recorded calls since the last time, one a line.
  std::vector<std::string> takeCalls(const char* cls) const {
    JNIEnv* e = env();
    jclass c = e->FindClass(cls);
    auto text = static_cast<jstring>(
        e->CallStaticObjectMethod(c, e->GetStaticMethodID(c, "takeCalls", "()Ljava/lang/String;")));
    // The characters are copied into the stream before the loop, and must be released while text
    // is still a valid reference, hence the order of the clean-up. An empty record gives no lines,
    // so callers can test for an empty list.
    const char* chars = e->GetStringUTFChars(text, nullptr);
    std::vector<std::string> lines;
    std::istringstream in(chars);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    e->ReleaseStringUTFChars(text, chars);
    e->DeleteLocalRef(text);
    e->DeleteLocalRef(c);
    return lines;
  }
  void awaitAdvert() const {
    JNIEnv* e = env();
    jclass c = e->FindClass("com/vexoplay/player/VexoBridge");
    e->CallStaticVoidMethod(c, e->GetStaticMethodID(c, "awaitAdvert", "()V"));
    e->DeleteLocalRef(c);
  }

  JavaVM* vm = nullptr;
  LogLines log;
  std::unique_ptr<JavaHost> host;
  std::unique_ptr<BridgeRig> rig;
};

TEST_F(JavaHostTest, InstanceAndStaticCallsReachTheHostClass) {
  VexoBridge& bridge = *rig->bridge;
  // Set to false against SetUp, so that the true found two lines later must have come from the
  // host's answer.
  rig->game->IsUseSdk = false;
  EXPECT_TRUE(bridge.CallOnUseSdk());
  EXPECT_TRUE(rig->game->IsUseSdk);
  EXPECT_FALSE(bridge.CallOnDebug());
  setFlag("com/vexoplay/player/VexoBridge", "eu", true);
  EXPECT_TRUE(bridge.IsEu());
  // SetUp resets only the failing flag, so this one has to be put back here or later tests would
  // see it.
  setFlag("com/vexoplay/player/VexoBridge", "eu", false);
  EXPECT_TRUE(bridge.IsRewardAdLoaded(""));
  bridge.Comment();
  EXPECT_EQ(takeCalls("com/vexoplay/player/VexoBridge"),
            (std::vector<std::string>{"requestUseSdkConfig(Hi)", "requestConfig(Hi)", "IsEu()", "isRewardAdLoaded()",
                                      "comment()"}));
}

// The stand-in plays the advert on a thread of its own; its reports wait for the next frame.
TEST_F(JavaHostTest, AdvertMessagesArriveOnTheMainThreadBetweenFrames) {
  std::vector<std::string> paid;
  rig->bridge->TryPlayRewardAd(
      AdsPage::signin, [&](const std::string& text) { paid.push_back(text); }, nullptr);
  // Without this wait the frame could run before the advert's thread had sent its reports. That
  // paid is still empty afterwards shows that the sending thread does not run the callback itself.
  awaitAdvert();
  EXPECT_TRUE(paid.empty());
  rig->frame();
  EXPECT_EQ(paid, std::vector<std::string>{"watched"});
  EXPECT_EQ(rig->bridge->platformName, "stand-in");
  EXPECT_EQ(rig->prefs->getInt(VexoBridge::kAdCountKey), 1);
  auto calls = takeCalls("com/vexoplay/player/KelmEvent");
  // Only the first two calls and the last are fixed, so other events may stand between them.
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls[0], "Event_video_ads(s:00000, i:200, i:0, i:0, i:0, i:0, i:0, s:signin, s:stand-in, s:show_ad)");
  EXPECT_EQ(calls[1], "Event_video_ads(s:00000, i:200, i:0, i:0, i:0, i:0, i:0, s:signin, s:stand-in, s:complete_ad)");
  EXPECT_EQ(calls.back(),
            "OnEvent(s:, s:, s:" + rig->settings.token(AdjustToken::ADJUST_1_REWARD_VIDEO_AD_CLICK_1) + ")");
}

TEST_F(JavaHostTest, PurchaseReportAndHistoryComeBackFromTheHost) {
  std::vector<std::string> granted, history;
  rig->billing->PaySuccessCallBack.add([&](const std::string& sku) { granted.push_back(sku); });
  rig->bridge->queryHistoryHandler.add([&](const std::string& skus) { history.push_back(skus); });
  rig->billing->OnPay("vt_tovr120584002.800gems.499");
  rig->bridge->QueryHistoryInApp();
  EXPECT_TRUE(granted.empty());
  // One frame delivers both answers, to the purchase and to the history query, as neither was
  // handled inside its call.
  rig->frame();
  EXPECT_EQ(granted, std::vector<std::string>{"vt_tovr120584002.800gems.499"});
  EXPECT_EQ(rig->player.saves, 1);
  EXPECT_EQ(history, std::vector<std::string>{"[vt_tovr120584002.noadspack.1599]"});
  auto calls = takeCalls("com/vexoplay/player/KelmEvent");
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0], "OnEvent(s:, s:, s:" + rig->settings.token(AdjustToken::ADJUST_1_ALL_PACK_FIRST_PAY) + ")");
  // The stand-in writes its price with a decimal comma.
  EXPECT_EQ(calls[1],
            "Event_purchase(s:00000, i:200, i:0, i:0, i:0, i:0, i:0, s:vt_tovr120584002.800gems.499, s:success, "
            "d:4.99, s:EUR, s:order-1, d:4.99, i:1)");
}

TEST_F(JavaHostTest, JavaFailuresReachTheGame) {
  // A static call passes the host's exception on.
  EXPECT_THROW(rig->billing->OnPay(""), HostError);
  // A missing method is an error too.
  EXPECT_THROW(host->analytics("Event_unheard_of", {1}), HostError);
  // Analytics failures are logged and the caller goes on.
  setFlag("com/vexoplay/player/KelmEvent", "failing", true);
  rig->analytics->Event_login("loading_start");
  setFlag("com/vexoplay/player/KelmEvent", "failing", false);
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("IllegalStateException: analytics is down"), std::string::npos) << log.errors[0];
  // Works only if the earlier Java exception was cleared, since JNI forbids most calls while one
  // is pending. The list below holds this login alone: the failed calls left no record.
  rig->analytics->Event_login("loading_complete");
  EXPECT_EQ(takeCalls("com/vexoplay/player/KelmEvent"),
            std::vector<std::string>{"Event_login(s:00000, i:200, i:0, i:0, i:0, i:0, i:0, s:loading_complete)"});
}

// The relaunch goes through the platform's own calls, in order, from the host activity; the stand-in process
// records its end instead of ending.
TEST_F(JavaHostTest, TheRelaunchStartsTheAppsOwnLaunchIntentAsAFreshTaskAndEndsTheProcess) {
  // SetUp does not empty this class's record, so it is done here before the relaunch.
  takeCalls("com/vexoplay/player/Calls");
  rig->bridge->RestartApp();
  EXPECT_EQ(takeCalls("com/vexoplay/player/Calls"),
            (std::vector<std::string>{"getPackageManager()", "getLaunchIntentForPackage(com.vexoplay.lumensalon)",
                                      "startActivity(com.vexoplay.lumensalon flags=0x10008000)", "finish()",
                                      "killProcess(4242)"}));
  // Without an activity there is nothing to start from.
  JNIEnv* e = env();
  jclass player = e->FindClass("com/vexoplay/player/VexoPlayer");
  jfieldID current = e->GetStaticFieldID(player, "currentActivity", "Landroid/app/Activity;");
  // The local reference keeps the activity alive while the static field is null, and lets the test
  // put it back. EXPECT_THROW does not end the test when it fails, so the field is restored in
  // that case too.
  jobject activity = e->GetStaticObjectField(player, current);
  e->SetStaticObjectField(player, current, nullptr);
  EXPECT_THROW(rig->bridge->RestartApp(), HostError);
  e->SetStaticObjectField(player, current, activity);
  e->DeleteLocalRef(activity);
  e->DeleteLocalRef(player);
  // The failure has to come before any platform call: nothing is started, finished or ended.
  EXPECT_TRUE(takeCalls("com/vexoplay/player/Calls").empty());
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("no activity"), std::string::npos) << log.errors[0];
}

TEST_F(JavaHostTest, MessagesSentAfterTheGameEndsAreDropped) {
  // Ends the game early while the virtual machine runs on, so that Java can still call in.
  // TearDown's own resets then find empty pointers.
  rig.reset();
  host.reset();
  JNIEnv* e = env();
  jclass c = e->FindClass("lumen/host/HostMessages");
  jmethodID send = e->GetStaticMethodID(c, "send", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)Z");
  jstring s = e->NewStringUTF("x");
  // The sender learns of the drop from the false it gets back; the call must not touch the
  // destroyed host.
  EXPECT_FALSE(e->CallStaticBooleanMethod(c, send, s, s, s));
  e->DeleteLocalRef(s);
  e->DeleteLocalRef(c);
}

}  // namespace

#else

// Keeps the suite visible as skipped. It can share its name with the fixture above because the two
// are on opposite sides of the #ifdef.
TEST(JavaHostTest, NeedsAJdk) { GTEST_SKIP() << "built without a JDK: the Java host is not part of this build"; }

#endif
