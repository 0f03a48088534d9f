#pragma once

#include "desktop/DesktopJava.h"

#include <sys/types.h>

#include <chrono>
#include <map>

namespace larder {

/// What the user's desktop does for the game: links open in the browser, a shared picture lands in the Pictures
/// folder, and messages get a box. The game window owns it.
class DesktopHost : public DesktopJava {
public:
    using Clock = std::chrono::steady_clock;

    explicit DesktopHost(const Config& config, std::function<Clock::time_point()> now = Clock::now)
        : DesktopJava(config), now(std::move(now)) {}

    void showMessage(const std::string& title, const std::string& text) override;
    void openUrl(const std::string& url) override;
    void observe(engine::Happening what, std::string_view name) override;
    void sharePicture(const std::filesystem::path& picture) override;

private:
    /// Hands an address or a file to the user's program for it, and doesn't wait.
    void open(std::string target);
    /// Notes this press. A child presses again and again while the first program is still starting.
    bool isRepeat(const std::string& target);

    std::function<Clock::time_point()> now;
    std::map<std::string, Clock::time_point> lastAskedFor;
    std::vector<pid_t> openers;
};

} // namespace larder
