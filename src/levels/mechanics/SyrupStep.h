#pragma once

#include "levels/mechanics/DragTool.h"

namespace larder {

/// The first step of gummy and lollipop: ingredients go into a bowl, then a colour is chosen and poured in.
/// A step calls addBowl, then the ingredients it wants, in their order.
class SyrupStep : public ToolStep {
public:
    using ToolStep::ToolStep;

protected:
    /// When the sugar's burst comes: with the bag back at rest, or once it has left.
    enum class SugarBurst { AtRest, AfterLeaving };

    void addBowl();
    void addWater();
    void addSugar(SugarBurst burst);
    void addGelatine();
    void addColour();

private:
    void addBottleTool();
    DragTool::Recipe ingredient(Sprite* sprite, Point rest, Sound voice, Action entry, Point hint);
    Point overBowl(Point pose) const;
    Cue say(Sound line) const;
    Sprite* addProbe(const char* file, float probeScale, Point at = {});

    Sprite* bowlSprite = nullptr;
    Sprite* colourDropSprite = nullptr;
    Sprite* bottleSprite = nullptr;
    Sprite* dropProbe = nullptr;
    Sprite* dropTarget = nullptr;
};

} // namespace larder
