// Everything that Java can call: the start hook, the native methods of Game.java and those of the Java part.

#include "app/Larder.h"
#include "app/NativeMethods.h"
#include "jni/HostedGame.h"
#include "jni/JavaHost.h"

#include <array>
#include <iostream>

namespace larder {
namespace {

/// Made at load time and, like its host, never destroyed: Java's threads may still call in while the process exits.
HostedGame* hosted = nullptr;

/// Runs `work` on behalf of Game.java. What it throws becomes a Java exception.
template <class Work>
auto drive(JNIEnv* env, const Work& work) -> decltype(work()) {
    // The refusal is thrown inside the try, so that it reaches Java in the same way as an error
    // from the work itself; a C++ exception must not leave a native method.
    try {
        if (JavaHost::isCallingJava())
            throw std::logic_error("the game can't be driven from inside one of its own calls");
        return work();
    } catch (const std::exception& error) {
        // The message may quote a path, and ThrowNew takes only modified UTF-8.
        std::string message = error.what();
        std::ranges::replace_if(
            message, [](unsigned char letter) { return letter > '~'; }, '?');
        if (jclass type = env->FindClass("java/lang/IllegalStateException"))
            env->ThrowNew(type, message.c_str());
        return decltype(work())();
    }
}

// Paths come as raw bytes, so none is changed by a conversion to or from modified UTF-8.
std::filesystem::path pathOf(JNIEnv* env, jbyteArray bytes) {
    const jsize size = env->GetArrayLength(bytes);
    std::string path(size, '\0');
    env->GetByteArrayRegion(bytes, 0, size, reinterpret_cast<jbyte*>(path.data()));
    return path;
}

void launch(JNIEnv* env, jclass /*game*/, jbyteArray resourceFolder, jbyteArray configFile, jbyteArray dataFolder,
            jint width, jint height, jboolean headless) {
    drive(env, [&] {
        // Loaded before HostedGame::launch(), which claims the only launch there is: if loading
        // throws, that one chance is still unspent.
        const Config config = Config::load(pathOf(env, configFile));
        hosted->launch({.surface = {static_cast<float>(width), static_cast<float>(height)},
                        .resourceFolder = pathOf(env, resourceFolder),
                        .dataFolder = pathOf(env, dataFolder),
                        .caFile = config.caFile,
                        .headless = headless == JNI_TRUE},
                       config);
    });
}

jboolean frame(JNIEnv* env, jclass /*game*/, jdouble seconds) {
    return drive(env, [&] { return hosted->frame(seconds); }) ? JNI_TRUE : JNI_FALSE;
}

// The phase is a template argument because Java's call has no parameter for it, so each phase
// needs a function of its own to bind.
template <TouchPhase phase>
void touch(JNIEnv* env, jclass /*game*/, jint finger, jfloat x, jfloat y) {
    drive(env, [&] { hosted->touch(phase, {{x, y}, finger}); });
}

template <void (HostedGame::*operation)()>
void perform(JNIEnv* env, jclass /*game*/) {
    drive(env, [] { (hosted->*operation)(); });
}

// The cast to void* drops the C++ type, so the signature must be matched to the function by hand:
// "([B[B[BIIZ)V" stands for launch()'s three byte arrays, two ints and a boolean, returning
// nothing.
template <class Function>
JNINativeMethod bound(const char* name, const char* signature, Function* function) {
    return {const_cast<char*>(name), const_cast<char*>(signature), reinterpret_cast<void*>(function)};
}

void bindGameClass(JNIEnv& env) {
    const std::array methods{
        bound("launch", "([B[B[BIIZ)V", launch),
        bound("frame", "(D)Z", frame),
        bound("draw", "()V", perform<&HostedGame::draw>),
        bound("touchDown", "(IFF)V", touch<TouchPhase::Began>),
        bound("touchMove", "(IFF)V", touch<TouchPhase::Moved>),
        bound("touchUp", "(IFF)V", touch<TouchPhase::Ended>),
        bound("back", "()V", perform<&HostedGame::back>),
        bound("pause", "()V", perform<&HostedGame::pause>),
        bound("resume", "()V", perform<&HostedGame::resume>),
        bound("end", "()V", perform<&HostedGame::end>),
    };
    jclass type = env.FindClass(kGameClassName);
    // Registration fails if the class lacks one of these methods. The exception is cleared so that
    // it doesn't surface from the loading of the library, whose exported functions don't depend on
    // this class.
    if (!type || env.RegisterNatives(type, methods.data(), methods.size()) != JNI_OK) {
        env.ExceptionClear();
        logLine("%s is missing or out of date, so nothing can launch the game", kGameClassName);
    }
}

void load(JavaVM& vm, JNIEnv& env) {
    JavaHost& host = *std::make_unique<JavaHost>(vm).release();
    // Read before the game is made, so that lines logged by its start hook reach the sink too.
    const JavaMethod isSet = host.findJavaMethod("java/lang/Boolean", "getBoolean", "(Ljava/lang/String;)Z");
    if (isSet && isSet({"larder.verbose"}))
        setLogSink([](std::string_view line) { std::cerr << line << '\n'; });
    hosted = std::make_unique<HostedGame>(host).release();
    bindGameClass(env);
}

} // namespace
} // namespace larder

using larder::hosted;
namespace native = larder::native;

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK)
        return JNI_ERR;
    larder::load(*vm, *env);
    return JNI_VERSION_1_6;
}

// The VM finds this function by its exported name, which must therefore match the Java package,
// class and method. It goes through the gate and not drive(), as it may come while the game is
// calling Java: before the launch it waits, with repeats kept once, and after the end it is
// dropped.
JNIEXPORT void Java_org_lanternfx_cpp_AppActivity_myCppFunction(JNIEnv*, jobject) {
    hosted->natives.pass(native::myCppFunction);
}

JNIEXPORT void Java_org_lanternfx_cpp_AppActivity_myInternetMessage(JNIEnv*, jobject) {
    hosted->natives.pass(native::myInternetMessage);
}

JNIEXPORT void Java_org_lanternfx_cpp_AppActivity_AvailAd(JNIEnv*, jobject) {
    hosted->natives.pass(native::AvailAd);
}

JNIEXPORT void Java_org_lanternfx_cpp_AppActivity_NotAvailAd(JNIEnv*, jobject) {
    hosted->natives.pass(native::NotAvailAd);
}

JNIEXPORT void Java_org_lanternfx_cpp_AppActivity_ShowBannerAd(JNIEnv*, jobject) {
    hosted->natives.pass(native::ShowBannerAd);
}

JNIEXPORT void Java_org_lanternfx_cpp_AppActivity_HideBannerAd(JNIEnv*, jobject) {
    hosted->natives.pass(native::HideBannerAd);
}

// Other calls that waited for the launch run under the gate's lock, but this one runs after the
// lock is released, since it calls Java.
JNIEXPORT void Java_org_lanternfx_cpp_AppActivity_initGameViaNative(JNIEnv*, jobject) {
    hosted->natives.pass(native::initGameViaNative);
}

// HostedGame::end() closes the gate before it destroys the engine, and so waits for a call still
// running here.
JNIEXPORT void Java_com_tarrowbeck_brisklarder_Feedback_endGame(JNIEnv*, jobject) {
    hosted->natives.pass(native::endGame);
}

} // extern "C"
