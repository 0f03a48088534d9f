#include "levels/frame/ToolStep.h"

#include "engine/scene/Stage.h"

namespace larder {

void ToolStep::addSprites() {
    const Scale artScale = style.stretchedHand ? stretched() : designScaleMin;
    hintHand = add<HintHand>({.scale = artScale * 0.7f, .z = 16, .visible = false});
    addTools();
}

Sprite* ToolStep::addDropTarget(Point at, Size box, Scale targetScale, const char* file) {
    auto* target = add<Sprite>({.at = at, .scale = targetScale * designScaleMin, .z = -10}, file);
    // On a wide screen it lies further from its bowl, and has to reach further.
    target->size = {box.width * designScaleX / designScaleMin, box.height};
    return target;
}

void ToolStep::storyEnded() {
    run(nextTool());
}

Tool* ToolStep::currentTool() const {
    return toolNumber >= 1 && toolNumber <= tools.size() ? tools[toolNumber - 1].get() : nullptr;
}

void ToolStep::ToolEntry() {
    if (++toolNumber == 1 && style.firstEntryLocksInput)
        TouchStatus(false);
    if (Tool* tool = currentTool())
        tool->enter();
    else
        finish();
}

void ToolStep::HandIndication() {
    run(sequence(wait(0.3), inputOn()));
    if (Tool* tool = currentTool())
        tool->hint();
}

void ToolStep::ToolTapCommon(std::optional<Point> targetHint) {
    play(style.pickUpSound);
    hintHand->visible = false;
    dragging = true;
    if (targetHint)
        hintHand->ArrowMove({*targetHint});
}

void ToolStep::takeOver() {
    dragging = false;
    TouchStatus(false);
    hintHand->visible = false;
}

Action ToolStep::nextTool() {
    return call([this] { ToolEntry(); });
}

Action ToolStep::offerTool() {
    return call([this] { HandIndication(); });
}

void ToolStep::onTouchesBegan(const Touch& touch) {
    // While one finger holds a tool, the others don't count.
    if (dragging || !currentTool())
        return;
    // One that takes nothing leaves alone the press that the tool still follows, such as the one that dipped a spoon.
    if (currentTool()->touch(touch.at))
        grip = touch;
}

void ToolStep::onTouchesMoved(const Touch& touch) {
    for (const TouchLog& line : moveLog)
        logTouch(line.label, line.space->toLocal(touch.at));
    if (holdsTool(touch))
        currentTool()->drag(touch.at);
    else if (!dragging && touch.press == grip.press && currentTool())
        currentTool()->slide(touch.at);
}

void ToolStep::onTouchesEnded(const Touch& touch) {
    for (const TouchLog& line : releaseLog)
        logTouch(line.label, line.space->toLocal(touch.at));
    if (holdsTool(touch))
        release();
}

void ToolStep::release() {
    takeOver();
    play(kStopAllEffects);
    currentTool()->release();
}

void ToolStep::checkSchedule() {
    LevelScreen::checkSchedule();
    // The finger was lifted unheard: under a popup, or with the game in the background.
    if (dragging && acceptsInput() && !stage().isStillDown(grip) && !stage().isFading())
        release();
}

void ToolStep::finish() {
    TouchStatus(false);
    revealNext(sequence(feedback(Feedback::FullScreenSparkle, *background), wait(0.5)));
}

void ToolStep::revealNext(Action leadIn) {
    nextButton->enabled = true;
    nextButton->run(sequence(std::move(leadIn), show(), feedback(Feedback::NextStars, *nextButton), inputOn(),
                             call(onFeedBackSound)));
}

} // namespace larder
