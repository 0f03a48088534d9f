#pragma once

#include "app/Larder.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace larder {

constexpr Size kDesignSize{768, 1024};
constexpr Point kDesignCentre = kDesignSize.centre();

/// Carries points of the design space over to the real surface. x always stretches with the width; for y there are
/// three rules.
struct Design {
    explicit Design(Size space = kDesignSize)
        : designScaleX(visibleSize().width / space.width), designScaleY(visibleSize().height / space.height),
          designScaleMin(std::min(designScaleX, designScaleY)) {}

    /// Stretched with the screen: backdrops and menus.
    Point byHeight(Point p) const { return {designScaleX * p.x, designScaleY * p.y}; }
    /// At the art's own scale, up from the bottom edge.
    Point byMin(Point p) const { return {designScaleX * p.x, designScaleMin * p.y}; }
    /// At the art's own scale, around the anchor row.
    Point byOffset(Point p) const { return byMin(p) + Point{0, yOffset}; }

    /// On a wide screen the points of a layout spread further than its art grows. This draws a point of the surface
    /// back in toward a design column, so that what pours or points from there still reaches what stands there.
    Point closeTo(float column, Point onSurface) const {
        const float spread = (onSurface.x / designScaleX - column) * (designScaleX - designScaleMin);
        return onSurface - Point{spread, 0};
    }

    /// Makes byOffset put this row where byHeight would.
    void anchorRow(float row) { yOffset = (designScaleY - designScaleMin) * row; }
    /// The scale of a picture that fills the screen.
    Scale stretched() const { return {designScaleX, designScaleY}; }

    float designScaleX;
    float designScaleY;
    /// The scale of buttons and most art.
    float designScaleMin;
    float yOffset = 0;
};

/// A layer that is laid out in the design space.
class DesignLayer : public Layer, public Design {
public:
    using Design::Design;

    Sprite* addBackdrop(const std::string& file, int opacity = kOpaque) {
        return add<Sprite>({.at = visibleSize().centre(), .scale = stretched(), .opacity = opacity}, file);
    }
};

/// A picture laid on the middle of another.
inline Sprite* addOverlay(Node& parent, const std::string& file, Pose pose = {}) {
    pose.at = parent.centre();
    return parent.add<Sprite>(pose, file);
}

/// The answer to a tap: to `factor` times the resting scale and back, in `seconds` each way.
inline Action pulse(double seconds, float factor, float restingScale) {
    return sequence(scaleTo(seconds, restingScale * factor), scaleTo(seconds, restingScale));
}

/// To and fro for ever, to draw the eye.
inline Action rocking(double secondsPerQuarter) {
    return forever(rotateTo(secondsPerQuarter, 8), rotateTo(secondsPerQuarter, 0), rotateTo(secondsPerQuarter, -8),
                   rotateTo(secondsPerQuarter, 0));
}

inline void logTouch(const char* label, Point at) {
    logLine("%s: X= %f  and  Y=%f", label, static_cast<double>(at.x), static_cast<double>(at.y));
}

} // namespace larder
