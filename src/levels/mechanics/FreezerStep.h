#pragma once

#include "levels/frame/ToolStep.h"

namespace larder {

/// Freezing a filled mould: open the door, put it in, close the door, start, stop, open the door again.
class FreezerStep : public ToolStep {
public:
    using ToolStep::ToolStep;

protected:
    /// Points are in the design space, by the min rule, unless they are the freezer's own. The defaults are those of
    /// the chocolate and the gummy.
    struct Recipe {
        std::string liquid;
        std::string frozen;

        Point freezerAt{328, 635};
        Point targetAt{327, 707};
        float targetScale = 1;
        double secondsAfterFirstOpening = 0.5;

        Point mouldWaits{1291, 316};
        Point mouldRests{523, 316};
        float mouldScale = 1;
        double entrySeconds = 0.7;

        Point mouldHint{528, 473};
        Point targetHint{381, 618};
        Point buttonHint{454, 969};

        /// The mould inside, in the freezer's own space.
        Point shelf{336, 248};
        Scale scaleOnArrival = 1;
        Scale scaleOnShelf{0.8f, 0.5f};
        Point takenOutTo{344, 56};
        Action growOnTheWayOut = scaleTo(0, 1);
    };

    void addFreezer(const Recipe& recipe);

    Sprite* freezerSprite = nullptr;
    Sprite* mouldSprite = nullptr;

private:
    /// An unseen place to tap, with a blinking hand of its own.
    struct DoorArea {
        Sprite* area = nullptr;
        Sprite* hand = nullptr;
    };

    DoorArea addDoorArea(const char* file, Point at);
    void addDoorTool(const DoorArea& door, bool opens, const Cue& then);
    void addMouldTool(const Recipe& recipe);
    void addPowerTools(const Recipe& recipe);
    void switchPower(bool on);
    void FreezAction(const std::string& frozen);

    Sprite* innerMouldSprite = nullptr;
    Sprite* doorOpenSprite = nullptr;
    Sprite* doorSprite = nullptr;
    Sprite* lightSprite = nullptr;
    Sprite* powerButton = nullptr;
};

} // namespace larder
