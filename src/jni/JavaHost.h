#pragma once

#include "engine/Host.h"

#include <jni.h>

namespace larder {

/// The class through which Java runs the game; see java/.
constexpr const char* kGameClassName = "com/tarrowbeck/brisklarder/Game";

/// A host whose Java part lives in a real VM. It keeps no reference, and leaves no exception pending: what a Java
/// method throws is logged, and the call counts as answered with false.
///
/// Java owns the frame thread, so the game only ever calls it from inside a native method. Hence no thread needs
/// attaching, and classes are looked up in the application's own loader, which an attached thread would not see.
class JavaHost : public engine::Host {
public:
    explicit JavaHost(JavaVM& vm) : vm(vm) {}

    /// The method must be called and dropped within the native method that found it.
    engine::JavaMethod findJavaMethod(const char* className, const char* name, const char* signature) override;
    void showMessage(const std::string& title, const std::string& text) override;
    void openUrl(const std::string& url) override;

    /// True while this thread is inside a Java method that the game has called.
    static bool isCallingJava();

private:
    JavaVM& vm;
};

} // namespace larder
