#pragma once

#include "desktop/DesktopJava.h"

#include <sys/types.h>

namespace larder {

/// What the user's desktop does for the game: links open in the browser, a shared picture lands in the Pictures
/// folder, and messages get a box. The game window owns it.
class DesktopHost : public DesktopJava {
public:
    using DesktopJava::DesktopJava;

    void showMessage(const std::string& title, const std::string& text) override;
    void openUrl(const std::string& url) override;
    void observe(engine::Happening what, std::string_view name) override;
    void sharePicture(const std::filesystem::path& picture) override;

private:
    /// Hands an address or a file to the user's program for it, and doesn't wait.
    void open(std::string target);

    std::vector<pid_t> openers;
};

} // namespace larder
