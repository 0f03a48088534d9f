#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A static Java method that was found. It takes its string arguments and answers false unless Java says true.
using JavaMethod = std::function<bool(const std::vector<std::string>& arguments)>;

/// Things that a tool may want to follow as they happen.
enum class Happening { Scene, Sound, Missing };

/// What the program around the game does for it: the desktop window, a Java VM or the test harness.
/// It outlives the engine.
class Host {
public:
    virtual ~Host() = default;

    /// Empty if there is no such class or method. Called on the frame thread or from inside a native method.
    virtual JavaMethod findJavaMethod(const char* className, const char* name, const char* signature) = 0;
    virtual void showMessage(const std::string& title, const std::string& text) = 0;
    virtual void openUrl(const std::string& url) = 0;
    virtual void observe(Happening /*what*/, std::string_view /*name*/) {}
};

} // namespace engine
