#pragma once

#include "app/Design.h"
#include "engine/ui/ProgressBar.h"

namespace larder {

/// Covers the splash until its bar is full, then removes itself and says so.
class LoadingScreen : public DesignLayer {
public:
    explicit LoadingScreen(std::function<void()> onLoaded);

private:
    void updateLines();

    std::function<void()> onLoaded;
    ProgressBar* loadingBar;
    int loadingTicks = 0;
};

} // namespace larder
