/*
 * Finds static Java methods by name and wraps them as callable objects that pass strings and bring
 * back a boolean. findJavaMethod() resolves the method on the current thread; calling the result
 * converts the arguments, makes the call and clears whatever exception came of it. A per-thread
 * count of running calls lets isCallingJava() tell whether the game is being re-entered.
 */
#include "jni/JavaHost.h"

#include "engine/core/Log.h"

#include <memory>

namespace larder {
namespace {

/// How many local references newString() makes.
constexpr std::size_t kReferencesPerString = 4;

// A count and not a flag, since a Java method may call a native one that calls Java again on the
// same thread; the inner return must not end the outer call.
thread_local int callsUnderWay = 0;

/// NewStringUTF takes only well-formed modified UTF-8, and links come from the web; Java's own decoder takes any
/// bytes. Null, with an exception pending, if it fails.
jobject newString(JNIEnv& env, const std::string& text) {
    const auto size = static_cast<jsize>(text.size());
    jclass type = env.FindClass("java/lang/String");
    // Each step runs only if the one before it succeeded, because JNI allows few calls while an
    // exception is pending.
    jmethodID decode = type ? env.GetMethodID(type, "<init>", "([BLjava/lang/String;)V") : nullptr;
    jstring charset = decode ? env.NewStringUTF("UTF-8") : nullptr;
    jbyteArray bytes = charset ? env.NewByteArray(size) : nullptr;
    if (!bytes)
        return nullptr;
    env.SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
    return env.NewObject(type, decode, bytes, charset);
}

/// A static Java method that takes strings and returns a boolean or nothing. It holds a local reference to its class.
struct StaticMethod {
    JNIEnv& env;
    std::shared_ptr<std::remove_pointer_t<jclass>> owner;
    jmethodID id;
    std::string name;
    bool answers;

    bool operator()(const std::vector<std::string>& arguments) const {
        bool answer = false;
        // The frame frees the strings' references as soon as the call ends, not when the native
        // method returns; two arguments reserve room for 8. If it can't be made, the pending
        // exception is dealt with below.
        if (env.PushLocalFrame(static_cast<jint>(arguments.size() * kReferencesPerString)) == JNI_OK) {
            ++callsUnderWay;
            answer = call(arguments);
            --callsUnderWay;
            env.PopLocalFrame(nullptr);
        }
        if (!env.ExceptionCheck())
            return answer;
        env.ExceptionClear();
        engine::logLine("The Java method %s threw an exception", name.c_str());
        return false;
    }

    bool call(const std::vector<std::string>& arguments) const {
        std::vector<jvalue> values;
        for (const std::string& argument : arguments) {
            values.push_back({.l = newString(env, argument)});
            if (!values.back().l)
                return false;
        }
        if (answers)
            return env.CallStaticBooleanMethodA(owner.get(), id, values.data()) == JNI_TRUE;
        env.CallStaticVoidMethodA(owner.get(), id, values.data());
        return false;
    }
};

} // namespace

engine::JavaMethod JavaHost::findJavaMethod(const char* className, const char* name, const char* signature) {
    JNIEnv* env = nullptr;
    if (vm.GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK)
        return {};
    const std::shared_ptr<std::remove_pointer_t<jclass>> owner(env->FindClass(className),
                                                               [env](jclass type) { env->DeleteLocalRef(type); });
    // The return type ends the signature, so ")Z" picks the boolean call and ")V" the void one,
    // whose answer is false.
    if (jmethodID id = owner ? env->GetStaticMethodID(owner.get(), name, signature) : nullptr)
        return StaticMethod{*env, owner, id, name, std::string_view(signature).ends_with(")Z")};
    // A class or method that isn't found leaves an exception pending, which would upset the next
    // JNI call.
    env->ExceptionClear();
    return {};
}

void JavaHost::showMessage(const std::string& title, const std::string& text) {
    if (const auto method = findJavaMethod(kGameClassName, "showMessage", "(Ljava/lang/String;Ljava/lang/String;)V"))
        method({title, text});
}

void JavaHost::openUrl(const std::string& url) {
    if (const auto method = findJavaMethod(kGameClassName, "openUrl", "(Ljava/lang/String;)V"))
        method({url});
}

bool JavaHost::isCallingJava() {
    return callsUnderWay > 0;
}

} // namespace larder
