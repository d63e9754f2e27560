#pragma once
// The phone's side of the game, as the bridge sees it: the calls the game makes on the host's two classes, and the
// messages the host sends back. `DesktopHost` stands in on a computer; `JavaHost` talks to a Java virtual machine.
#include <cstdint>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace Lumen {

// A host call that failed: the class or method is missing, or the host threw.
class HostError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A message from the host that cannot be read; it is logged and dropped.
class MalformedHostMessage : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One argument of an analytics call; integers travel as 32 bits.
using HostValue = std::variant<int32_t, double, std::string>;

// A message from the host: the object it is addressed to, the method name and its one text argument.
struct HostMessage {
  std::string target;
  std::string method;
  std::string argument;
};

class Host {
 public:
  // Where the host's messages go. It may be called from any thread; the bridge moves the messages to the main
  // thread.
  using Receiver = std::function<void(HostMessage)>;

  virtual ~Host() = default;
  // Once this returns, the previous receiver is no longer running nor will it be called.
  void setReceiver(Receiver receiver) {
    std::lock_guard lock(receiverMutex_);
    receiver_ = std::move(receiver);
  }

  // Calls on a new object of the bridge class; a failure is a HostError.
  virtual bool isRewardAdLoaded(const std::string& page) = 0;
  virtual int showRewardAd(const std::string& page) = 0;
  virtual void queryHistoryInApp() = 0;
  virtual bool isEu() = 0;
  virtual bool requestConfig(const std::string& argument) = 0;
  virtual bool requestUseSdkConfig(const std::string& argument) = 0;

  // Static calls on the bridge class.
  virtual void comment() = 0;
  virtual void onPay(const std::string& sku) = 0;
  // Starts the app afresh (after a change of language): a new run takes over and this one ends. The store must be
  // flushed first. A host that cannot do it says so with a HostError.
  virtual void restartApp() { throw HostError("this host cannot restart the app"); }

  // A static call of `method` on the analytics class with these arguments, in order.
  virtual void analytics(const std::string& method, const std::vector<HostValue>& arguments) = 0;

 protected:
  // Safe from any thread; a message with no receiver is dropped.
  void send(HostMessage message) const {
    std::lock_guard lock(receiverMutex_);
    if (receiver_) receiver_(std::move(message));
  }

 private:
  mutable std::mutex receiverMutex_;
  Receiver receiver_;
};

}  // namespace Lumen
