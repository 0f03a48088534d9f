/*
 * Runs a tool step with SugarCoating as its single tool, so the step finishes as soon as that tool
 * asks for the next.
 */
#pragma once

#include "app/ScreenManager.h"
#include "levels/gummy/SugarCoating.h"

namespace larder {

/// The three gummies are rolled in sugar.
class Gummy_Candy5 : public ToolStep {
public:
    Gummy_Candy5()
        : ToolStep(
              {.story = 6, .anchorRow = 446, .background = "bg1.png", .nextScene = ScreenManager::onGummy_Candy6}) {}

private:
    void addTools() override {
        addTool<SugarCoating>();
        releaseLog = {{"Move", this}, {"temploc loc", this}};
    }
};

} // namespace larder
