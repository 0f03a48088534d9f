#pragma once

#include "levels/frame/ToolStep.h"

namespace larder {

/// The panel of eight chocolates that slides down over the table. The choice goes into Selected_Chocolate.
class ChocolateList : public Tool {
public:
    /// `alongside` starts as the panel comes in, and `onChosen` runs before the next tool is called for.
    ChocolateList(ToolStep& step, Cue alongside, std::function<void(int chocolate)> onChosen);

    void enter() override;
    void hint() override;

private:
    void ChocolateSelection(int chocolate);

    Cue alongside;
    std::function<void(int)> onChosen;
    Sprite* chocolatePanel;
    /// From the panel's arrival until a chocolate is chosen.
    bool choosing = false;
};

} // namespace larder
