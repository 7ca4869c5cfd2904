/*
 * Reaches the Java plug-in and Google Play services through JNI, on Android builds only.
 * Construction creates two Java objects and keeps them as global references, which the destructor
 * gives back. The later calls fetch the JNI environment anew, find the Java method by name and
 * signature, and drop the local references they made. A Java exception from the web view or alert
 * calls becomes a C++ runtime_error, while trouble reading the advertising id is logged and
 * answered with an empty text. The link-click function at the end is entered from Java and goes
 * back out through NativeBridge.
 */
#include "native/AndroidNative.h"
#if defined(__ANDROID__)
#include <SDL.h>

#include <stdexcept>

#include "foundation/log/Debug.h"
#include "native/NativeBridge.h"

namespace {
// A JNI environment belongs to one thread; SDL attaches the calling thread if needed, so the
// pointer is fetched for each call and must not be stored or shared.
JNIEnv* Env() { return static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv()); }
// SDL hands out a new local reference on each call, which the caller has to delete.
jobject Activity() { return static_cast<jobject>(SDL_AndroidGetActivity()); }

// Turns a pending Java exception into a C++ one for the caller.
void ThrowIfPending(JNIEnv* env, const char* what) {
    if (!env->ExceptionCheck()) return;
    // Cleared before the throw, because JNI permits only a handful of calls while a Java exception
    // is pending and the C++ handler may well use JNI again.
    env->ExceptionClear();
    throw std::runtime_error(std::string("native plug-in call failed: ") + what);
}

// A new plug-in object whose field "mainActivity" holds the current activity.
jobject MakePluginObject(const char* className) {
    JNIEnv* env = Env();
    jclass type = env->FindClass(className);
    ThrowIfPending(env, className);
    jobject local = env->NewObject(type, env->GetMethodID(type, "<init>", "()V"));
    ThrowIfPending(env, className);
    jobject activity = Activity();
    // The field is set from here because the constructor takes no arguments. The Java side must
    // declare it as exactly android.app.Activity, since the lookup matches the declared type and
    // not a subclass.
    env->SetObjectField(local, env->GetFieldID(type, "mainActivity", "Landroid/app/Activity;"), activity);
    ThrowIfPending(env, "mainActivity");
    // A local reference ends with the native call that made it, so an object kept in a member
    // needs a global one. The caller owns it and must delete it with DeleteGlobalRef.
    jobject global = env->NewGlobalRef(local);
    env->DeleteLocalRef(local);
    env->DeleteLocalRef(activity);
    env->DeleteLocalRef(type);
    return global;
}

// Calls a void Java method that takes two strings, which is the shape the alert, share and help
// mail calls have in common.
void CallVoid(jobject target, const char* method, const char* signature, const std::string& a,
              const std::string& b) {
    JNIEnv* env = Env();
    jclass type = env->GetObjectClass(target);
    jstring first = env->NewStringUTF(a.c_str());
    jstring second = env->NewStringUTF(b.c_str());
    env->CallVoidMethod(target, env->GetMethodID(type, method, signature), first, second);
    // DeleteLocalRef is allowed while an exception is pending, so the references go first; after
    // the check below throws, nothing here would release them.
    env->DeleteLocalRef(first);
    env->DeleteLocalRef(second);
    env->DeleteLocalRef(type);
    ThrowIfPending(env, method);
}
}  // namespace

// A plug-in class that cannot be found makes the constructor throw, so the failure shows at
// creation and not at the first call.
AndroidNative::AndroidNative() {
    _customWebView = MakePluginObject("com/wendlecraft/nativebridgeplugin/CustomWebView");
    _customAlertView = MakePluginObject("com/wendlecraft/nativebridgeplugin/CustomAlertView");
}

AndroidNative::~AndroidNative() {
    JNIEnv* env = Env();
    if (_customWebView) env->DeleteGlobalRef(_customWebView);
    if (_customAlertView) env->DeleteGlobalRef(_customAlertView);
}

void AndroidNative::ShowWebView(const std::string& url, int leftMargin, int topMargin, int rightMargin,
                                int bottomMargin) {
    JNIEnv* env = Env();
    // The listener is our own small Java class (native/android/WebViewLinkListener.java),
    // which implements the plug-in's OnWebViewListener and closes the view on a link click.
    jclass listenerType = env->FindClass("com/quorvix/game/WebViewLinkListener");
    ThrowIfPending(env, "WebViewLinkListener");
    jobject listener = env->NewObject(listenerType, env->GetMethodID(listenerType, "<init>", "()V"));
    jclass type = env->GetObjectClass(_customWebView);
    jstring address = env->NewStringUTF(url.c_str());
    // The four margins are plain ints to JNI, so a swapped order would go unnoticed: it must stay
    // left, top, right, bottom. The $ in the signature names the listener interface nested in
    // CustomWebView.
    env->CallVoidMethod(
        _customWebView,
        env->GetMethodID(type, "ShowWebView",
                         "(Ljava/lang/String;IIIILcom/wendlecraft/nativebridgeplugin/CustomWebView$OnWebViewListener;)V"),
        address, leftMargin, topMargin, rightMargin, bottomMargin, listener);
    env->DeleteLocalRef(address);
    // This drops only the native reference; the listener lives on for as long as Java code holds
    // it.
    env->DeleteLocalRef(listener);
    env->DeleteLocalRef(listenerType);
    env->DeleteLocalRef(type);
    ThrowIfPending(env, "ShowWebView");
}

void AndroidNative::HideWebView() {
    JNIEnv* env = Env();
    jclass type = env->GetObjectClass(_customWebView);
    env->CallVoidMethod(_customWebView, env->GetMethodID(type, "HideWebView", "()V"));
    env->DeleteLocalRef(type);
    ThrowIfPending(env, "HideWebView");
}

void AndroidNative::ShowSimpleAlert(const std::string& title, const std::string& message) {
    CallVoid(_customAlertView, "ShowSimpleAlert", "(Ljava/lang/String;Ljava/lang/String;)V", title, message);
}

void AndroidNative::Share(const std::string& title, const std::string& link) {
    CallVoid(_customAlertView, "share", "(Ljava/lang/String;Ljava/lang/String;)V", title, link);
}

void AndroidNative::SendHelpMail(const std::string& subject, const std::string& msg) {
    CallVoid(_customAlertView, "sendHelpMail", "(Ljava/lang/String;Ljava/lang/String;)V", subject, msg);
}

std::string AndroidNative::GetAdvertId() {
    JNIEnv* env = Env();
    jclass client = env->FindClass("com/google/android/gms/ads/identifier/AdvertisingIdClient");
    // A build or device without the Play services class leaves an exception pending here. It is
    // cleared and not rethrown, so the caller simply goes on without an id.
    if (env->ExceptionCheck() || !client) {
        env->ExceptionClear();
        Debug::Log("GetAdvertId: advertising-id client not available");
        return "";
    }
    jobject activity = Activity();
    jobject info = env->CallStaticObjectMethod(
        client,
        env->GetStaticMethodID(client, "getAdvertisingIdInfo",
                               "(Landroid/content/Context;)Lcom/google/android/gms/ads/identifier/AdvertisingIdClient$Info;"),
        activity);
    env->DeleteLocalRef(activity);
    // Play services throws when it is unavailable and also when asked on the main thread; both end
    // as an empty id.
    if (env->ExceptionCheck() || !info) {
        env->ExceptionClear();
        env->DeleteLocalRef(client);
        Debug::Log("GetAdvertId: the id could not be read");
        return "";
    }
    jclass infoType = env->GetObjectClass(info);
    auto id = static_cast<jstring>(
        env->CallObjectMethod(info, env->GetMethodID(infoType, "getId", "()Ljava/lang/String;")));
    std::string result;
    if (!env->ExceptionCheck() && id) {
        const char* chars = env->GetStringUTFChars(id, nullptr);
        // The characters belong to the Java VM until they are released, so they are copied into
        // the result first.
        result = chars;
        env->ReleaseStringUTFChars(id, chars);
    } else {
        env->ExceptionClear();
        Debug::Log("GetAdvertId: the id could not be read");
    }
    env->DeleteLocalRef(infoType);
    env->DeleteLocalRef(info);
    env->DeleteLocalRef(client);
    return result;
}
#endif

#if defined(__ANDROID__)
// The link listener's native half: a link click in the web view closes it.
// It touches no game state, only the plug-in's view, so it may run on the
// plug-in's thread.
extern "C" JNIEXPORT void JNICALL Java_com_quorvix_game_WebViewLinkListener_onLinkClickNative(JNIEnv*, jclass) {
    // The Java method is static and brings no native object along, so the view is reached through
    // the bridge.
    NativeBridge::Methods().HideWebView();
}
#endif
