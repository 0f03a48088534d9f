#pragma once

#include "engine/ui/ScrollList.h"
#include "levels/frame/ToolStep.h"

namespace larder {

/// The row of eight colour bottles that slides down over the table. The choice goes into Selected_LollyPop_color.
class ColourList : public Tool {
public:
    /// `voice` plays as it comes in, and `onChosen` runs before the next tool is called for.
    ColourList(ToolStep& step, Cue voice, std::function<void()> onChosen);

    void enter() override;
    void hint() override;

private:
    void touchbtn1(int colour, Button& button);
    Point awayPoint() const { return step.byHeight({0, 1500}); }

    Cue voice;
    std::function<void()> onChosen;
    ScrollList* colourList;
    /// From its entry until a colour is chosen. The scroll hint can switch the input back on after that.
    bool choosing = false;
};

} // namespace larder
