#pragma once
// The host reached through a Java virtual machine: the game's calls go to the classes
// "com.vexoplay.player.VexoBridge" and "com.vexoplay.player.KelmEvent", and the host's messages come back through
// "lumen.host.HostMessages". Built only where a JDK was found (LUMEN_JAVA_HOST).
#include <string>

#include "bridge/host.hpp"

struct JavaVM_;
struct JNIEnv_;
class _jclass;

namespace Lumen {

class JavaHost : public Host {
 public:
  // Talks to `vm`, which must have the host classes on its class path. Calls are made from the main thread;
  // messages may come from any thread.
  explicit JavaHost(JavaVM_* vm);
  ~JavaHost() override;
  JavaHost(const JavaHost&) = delete;
  JavaHost& operator=(const JavaHost&) = delete;

  // The process's one virtual machine: the one already running, else a new one with `classPath`. A machine that
  // cannot be started is a HostError.
  static JavaVM_* virtualMachine(const std::string& classPath);

  bool isRewardAdLoaded(const std::string& page) override;
  int showRewardAd(const std::string& page) override;
  void queryHistoryInApp() override;
  bool isEu() override;
  bool requestConfig(const std::string& argument) override;
  bool requestUseSdkConfig(const std::string& argument) override;
  void comment() override;
  void onPay(const std::string& sku) override;
  // Through the platform: the launch intent of the app's own package, as a new task that clears the old one, is
  // started from the host activity; the activity finishes and the process ends.
  void restartApp() override;
  void analytics(const std::string& method, const std::vector<HostValue>& arguments) override;

  // Called by the virtual machine's message class.
  void deliver(HostMessage message) const { send(std::move(message)); }

 private:
  JNIEnv_* env() const;
  _jclass* hostClass(const char* name);

  JavaVM_* vm_;
  _jclass* bridgeClass_ = nullptr;  // global references, found when first used
  _jclass* analyticsClass_ = nullptr;
  _jclass* messagesClass_ = nullptr;
};

}  // namespace Lumen
