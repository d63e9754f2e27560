/*
 * Carries the game's host calls into Java through JNI and brings Java's messages back to the
 * receiver. The constructor registers the native `deliver` and gives Java this object's address;
 * the destructor takes it back. Each call finds its class once, looks up the method by name and
 * signature, runs it inside a LocalFrame and turns a Java exception into a HostError. A pending
 * exception forbids most further JNI calls, which is why `check` follows nearly every step.
 */
#include "bridge/java_host.hpp"

#include <jni.h>

#include <vector>

#include "engine/core/log.hpp"

namespace Lumen {

namespace {

// FindClass takes names with slashes, not the dotted form.
constexpr const char* kBridgeClass = "com/vexoplay/player/VexoBridge";
constexpr const char* kAnalyticsClass = "com/vexoplay/player/KelmEvent";
constexpr const char* kMessagesClass = "lumen/host/HostMessages";
constexpr const char* kPlayerClass = "com/vexoplay/player/VexoPlayer";

// Local references made during one call die with it: the main thread never returns to Java to free them.
class LocalFrame {
 public:
  // 32 is the room asked for, not a hard limit. If the push fails, the throw leaves the
  // constructor, so the destructor never pops a frame that was not pushed.
  explicit LocalFrame(JNIEnv* env) : env_(env) {
    if (env_->PushLocalFrame(32) != 0) throw HostError("the Java side is out of memory");
  }
  // Null means that no reference is carried out of the frame, so a call may return plain values
  // from it but no Java object.
  ~LocalFrame() { env_->PopLocalFrame(nullptr); }
  LocalFrame(const LocalFrame&) = delete;
  LocalFrame& operator=(const LocalFrame&) = delete;

 private:
  JNIEnv* env_;
};

// A null string, or one whose characters cannot be fetched, reads as empty. The copy is made
// before the release, after which `chars` is invalid.
std::string text(JNIEnv* env, jstring s) {
  if (!s) return {};
  const char* chars = env->GetStringUTFChars(s, nullptr);
  if (!chars) return {};
  std::string out(chars);
  env->ReleaseStringUTFChars(s, chars);
  return out;
}

// A pending Java exception becomes a HostError naming what failed and the exception.
void check(JNIEnv* env, const std::string& what) {
  if (!env->ExceptionCheck()) return;
  jthrowable thrown = env->ExceptionOccurred();
  // Cleared before the lookups below, which may not run with an exception pending; `thrown` still
  // holds the object.
  env->ExceptionClear();
  std::string why = "exception";
  if (thrown) {
    jclass objectClass = env->FindClass("java/lang/Object");
    jmethodID toString = objectClass ? env->GetMethodID(objectClass, "toString", "()Ljava/lang/String;") : nullptr;
    if (toString) why = text(env, static_cast<jstring>(env->CallObjectMethod(thrown, toString)));
    // The lookups or toString may themselves throw, and that exception must not stay pending for
    // the next JNI call.
    env->ExceptionClear();
  }
  throw HostError(what + ": " + why);
}

// Returns a local reference, so callers need an open LocalFrame to free it. Used as an argument it
// runs before the Java call, so a failure here means that the Java method is not entered.
jstring jtext(JNIEnv* env, const std::string& s) {
  jstring j = env->NewStringUTF(s.c_str());
  check(env, "a text for the host");
  return j;
}

void JNICALL deliverMessage(JNIEnv* env, jclass, jlong game, jstring target, jstring method, jstring argument) {
  // The Java side holds its lock while this runs, and the game detaches under the same lock before it goes.
  auto* host = reinterpret_cast<const JavaHost*>(game);
  // The texts are copied into C++ strings because the Java references are valid only during this
  // native call. The receiver runs on the Java thread that sent the message.
  host->deliver({text(env, target), text(env, method), text(env, argument)});
}

}  // namespace

JavaVM* JavaHost::virtualMachine(const std::string& classPath) {
  JavaVM* vm = nullptr;
  jsize count = 0;
  // A running machine is reused, and `classPath` then has no effect. The count is tested too,
  // since JNI_OK is also the answer when no machine exists.
  if (JNI_GetCreatedJavaVMs(&vm, 1, &count) == JNI_OK && count > 0) return vm;
  // The option holds only a pointer into this string, so it must live until JNI_CreateJavaVM
  // returns.
  std::string path = "-Djava.class.path=" + classPath;
  std::vector<JavaVMOption> options(2);
  options[0].optionString = path.data();
  // The game keeps its own handlers for quitting on a signal.
  options[1].optionString = const_cast<char*>("-Xrs");
  JavaVMInitArgs args{};
  args.version = JNI_VERSION_1_8;
  args.nOptions = static_cast<jint>(options.size());
  args.options = options.data();
  // An option the machine does not know makes the start fail instead of being skipped.
  args.ignoreUnrecognized = JNI_FALSE;
  JNIEnv* env = nullptr;
  jint result = JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args);
  if (result != JNI_OK) throw HostError("the Java virtual machine did not start (" + std::to_string(result) + ")");
  return vm;
}

JavaHost::JavaHost(JavaVM* vm) : vm_(vm) {
  JNIEnv* e = env();
  LocalFrame frame(e);
  messagesClass_ = hostClass(kMessagesClass);
  // The signature mirrors deliverMessage after its first two parameters: a long, three strings, no
  // result. The two must change together.
  JNINativeMethod native{const_cast<char*>("deliver"),
                         const_cast<char*>("(JLjava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
                         reinterpret_cast<void*>(&deliverMessage)};
  // Registration has to come before attach: once Java knows the address it may send, and an
  // unregistered `deliver` would fail to link. Messages that arrive before a receiver is set are
  // dropped by `send`.
  e->RegisterNatives(messagesClass_, &native, 1);
  check(e, "the host's message class");
  jmethodID attach = e->GetStaticMethodID(messagesClass_, "attach", "(J)V");
  check(e, "HostMessages.attach");
  e->CallStaticVoidMethod(messagesClass_, attach, reinterpret_cast<jlong>(this));
  check(e, "HostMessages.attach");
}

JavaHost::~JavaHost() {
  JNIEnv* e = env();
  // Detaching comes first, while the object and its receiver lock still exist. If the method is
  // missing, the lookup returns null and leaves an exception, which is cleared and logged below
  // because a destructor must not throw.
  if (jmethodID detach = e->GetStaticMethodID(messagesClass_, "detach", "(J)V"))
    e->CallStaticVoidMethod(messagesClass_, detach, reinterpret_cast<jlong>(this));
  if (e->ExceptionCheck()) {
    e->ExceptionClear();
    Engine::Log::error("the Java host could not be detached");
  }
  // A class that was never needed is still null and has nothing to free.
  for (jclass c : {bridgeClass_, analyticsClass_, messagesClass_})
    if (c) e->DeleteGlobalRef(c);
}

// A JNIEnv belongs to one thread, so it is fetched for each call and not stored. A thread unknown
// to the machine is attached on its first use.
JNIEnv* JavaHost::env() const {
  JNIEnv* e = nullptr;
  jint got = vm_->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_8);
  if (got == JNI_EDETACHED) got = vm_->AttachCurrentThread(reinterpret_cast<void**>(&e), nullptr);
  if (got != JNI_OK || !e) throw HostError("this thread cannot reach the Java virtual machine");
  return e;
}

jclass JavaHost::hostClass(const char* name) {
  JNIEnv* e = env();
  jclass local = e->FindClass(name);
  check(e, std::string("the host class ") + name);
  // The class outlives the call that found it, while a local reference would end with its frame;
  // hence the global one. If the lookup throws, the caller's member stays null and the next call
  // tries again.
  auto global = static_cast<jclass>(e->NewGlobalRef(local));
  e->DeleteLocalRef(local);
  return global;
}

namespace {

// A new object of the bridge class, then `method` on it.
template <class Call>
auto instanceCall(JNIEnv* e, jclass cls, const char* method, const char* signature, Call&& call) {
  LocalFrame frame(e);
  const std::string what = std::string("VexoBridge.") + method;
  jmethodID init = e->GetMethodID(cls, "<init>", "()V");
  check(e, what);
  jobject object = e->NewObject(cls, init);
  check(e, what);
  jmethodID id = e->GetMethodID(cls, method, signature);
  check(e, what);
  // `call` must return a value, and a plain one, as references die with the frame. The result
  // means nothing until the check below has ruled out an exception.
  auto result = call(object, id);
  check(e, what);
  return result;
}

}  // namespace

bool JavaHost::isRewardAdLoaded(const std::string& page) {
  // The lookup is not locked and relies on host calls coming from the main thread only. The
  // following methods do the same.
  if (!bridgeClass_) bridgeClass_ = hostClass(kBridgeClass);
  JNIEnv* e = env();
  return instanceCall(e, bridgeClass_, "isRewardAdLoaded", "(Ljava/lang/String;)Z",
                      [&](jobject o, jmethodID id) { return e->CallBooleanMethod(o, id, jtext(e, page)) == JNI_TRUE; });
}

int JavaHost::showRewardAd(const std::string& page) {
  if (!bridgeClass_) bridgeClass_ = hostClass(kBridgeClass);
  JNIEnv* e = env();
  return instanceCall(e, bridgeClass_, "showRewardAd", "(Ljava/lang/String;)I", [&](jobject o, jmethodID id) {
    return static_cast<int>(e->CallIntMethod(o, id, jtext(e, page)));
  });
}

void JavaHost::queryHistoryInApp() {
  if (!bridgeClass_) bridgeClass_ = hostClass(kBridgeClass);
  JNIEnv* e = env();
  instanceCall(e, bridgeClass_, "QueryHistoryInApp", "()V", [&](jobject o, jmethodID id) {
    e->CallVoidMethod(o, id);
    // A dummy result, since instanceCall stores what the lambda returns and cannot store void.
    return 0;
  });
}

bool JavaHost::isEu() {
  if (!bridgeClass_) bridgeClass_ = hostClass(kBridgeClass);
  JNIEnv* e = env();
  return instanceCall(e, bridgeClass_, "IsEu", "()Z",
                      [&](jobject o, jmethodID id) { return e->CallBooleanMethod(o, id) == JNI_TRUE; });
}

bool JavaHost::requestConfig(const std::string& argument) {
  if (!bridgeClass_) bridgeClass_ = hostClass(kBridgeClass);
  JNIEnv* e = env();
  return instanceCall(e, bridgeClass_, "requestConfig", "(Ljava/lang/String;)Z", [&](jobject o, jmethodID id) {
    return e->CallBooleanMethod(o, id, jtext(e, argument)) == JNI_TRUE;
  });
}

bool JavaHost::requestUseSdkConfig(const std::string& argument) {
  if (!bridgeClass_) bridgeClass_ = hostClass(kBridgeClass);
  JNIEnv* e = env();
  return instanceCall(e, bridgeClass_, "requestUseSdkConfig", "(Ljava/lang/String;)Z", [&](jobject o, jmethodID id) {
    return e->CallBooleanMethod(o, id, jtext(e, argument)) == JNI_TRUE;
  });
}

void JavaHost::comment() {
  if (!bridgeClass_) bridgeClass_ = hostClass(kBridgeClass);
  JNIEnv* e = env();
  LocalFrame frame(e);
  // A static method, so no bridge object is created here or in onPay.
  jmethodID id = e->GetStaticMethodID(bridgeClass_, "comment", "()V");
  check(e, "VexoBridge.comment");
  e->CallStaticVoidMethod(bridgeClass_, id);
  check(e, "VexoBridge.comment");
}

void JavaHost::onPay(const std::string& sku) {
  if (!bridgeClass_) bridgeClass_ = hostClass(kBridgeClass);
  JNIEnv* e = env();
  LocalFrame frame(e);
  jmethodID id = e->GetStaticMethodID(bridgeClass_, "OnPay", "(Ljava/lang/String;)V");
  check(e, "VexoBridge.OnPay");
  e->CallStaticVoidMethod(bridgeClass_, id, jtext(e, sku));
  check(e, "VexoBridge.OnPay");
}

void JavaHost::restartApp() {
  JNIEnv* e = env();
  LocalFrame frame(e);
  const std::string what = "the relaunch";
  // FLAG_ACTIVITY_NEW_TASK | FLAG_ACTIVITY_CLEAR_TASK
  constexpr jint kNewClearedTask = 0x10008000;
  jclass player = e->FindClass(kPlayerClass);
  check(e, what);
  jfieldID current = e->GetStaticFieldID(player, "currentActivity", "Landroid/app/Activity;");
  check(e, what);
  jobject activity = e->GetStaticObjectField(player, current);
  check(e, what);
  // The field may be empty, and JNI does not accept a null object in the calls below.
  if (!activity) throw HostError(what + ": the host has no activity");
  jclass activityClass = e->GetObjectClass(activity);
  // Adds the method's name to the error, as in "the relaunch (finish)". It runs as an argument, so
  // a failed lookup throws before the outer call is made.
  auto method = [&](jclass cls, const char* name, const char* signature) {
    jmethodID id = e->GetMethodID(cls, name, signature);
    check(e, what + " (" + name + ")");
    return id;
  };
  jobject packages = e->CallObjectMethod(
      activity, method(activityClass, "getPackageManager", "()Landroid/content/pm/PackageManager;"));
  check(e, what);
  jobject ownPackage = e->CallObjectMethod(activity, method(activityClass, "getPackageName", "()Ljava/lang/String;"));
  check(e, what);
  if (!packages || !ownPackage) throw HostError(what + ": the activity has no package");
  jobject intent = e->CallObjectMethod(
      packages,
      method(e->GetObjectClass(packages), "getLaunchIntentForPackage", "(Ljava/lang/String;)Landroid/content/Intent;"),
      ownPackage);
  check(e, what);
  // Android returns null for a package with nothing to launch.
  if (!intent) throw HostError(what + ": the app has no launch intent");
  e->CallObjectMethod(intent, method(e->GetObjectClass(intent), "setFlags", "(I)Landroid/content/Intent;"),
                      kNewClearedTask);
  check(e, what);
  // The new start must be requested before the activity finishes and the process is killed, as
  // nothing after the kill could do it.
  e->CallVoidMethod(activity, method(activityClass, "startActivity", "(Landroid/content/Intent;)V"), intent);
  check(e, what);
  e->CallVoidMethod(activity, method(activityClass, "finish", "()V"));
  check(e, what);
  jclass process = e->FindClass("android/os/Process");
  check(e, what);
  jmethodID myPid = e->GetStaticMethodID(process, "myPid", "()I");
  check(e, what);
  jint pid = e->CallStaticIntMethod(process, myPid);
  check(e, what);
  jmethodID kill = e->GetStaticMethodID(process, "killProcess", "(I)V");
  check(e, what);
  // On success this ends the process at once: no destructors run and unsaved data is lost.
  e->CallStaticVoidMethod(process, kill, pid);
  check(e, what);
}

void JavaHost::analytics(const std::string& method, const std::vector<HostValue>& arguments) {
  if (!analyticsClass_) analyticsClass_ = hostClass(kAnalyticsClass);
  JNIEnv* e = env();
  LocalFrame frame(e);
  std::string signature = "(";
  // Runs parallel to `arguments`: slot i holds the value whose type code was added to the
  // signature at step i.
  std::vector<jvalue> values(arguments.size());
  for (size_t i = 0; i < arguments.size(); ++i) {
    if (auto* n = std::get_if<int32_t>(&arguments[i])) {
      signature += 'I';
      values[i].i = *n;
    } else if (auto* d = std::get_if<double>(&arguments[i])) {
      signature += 'D';
      values[i].d = *d;
    } else {
      signature += "Ljava/lang/String;";
      values[i].l = jtext(e, std::get<std::string>(arguments[i]));
    }
  }
  signature += ")V";
  const std::string what = "KelmEvent." + method;
  // The argument types pick the Java overload: an integer, a double and a text give
  // "(IDLjava/lang/String;)V". If no method has exactly that signature, the lookup fails with a
  // HostError, so sending an integer where Java takes a double does not work.
  jmethodID id = e->GetStaticMethodID(analyticsClass_, method.c_str(), signature.c_str());
  check(e, what);
  // This variant takes an array, since the number of arguments is known only at run time.
  e->CallStaticVoidMethodA(analyticsClass_, id, values.data());
  check(e, what);
}

}  // namespace Lumen
