#pragma once

#include "engine/gfx/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleRecipe.h"

namespace engine {

/// Particles from a recipe among the resources. They fly in the emitter's own space, and only while it is shown: a
/// hidden stream starts at its spout, and a burst waits until it can be seen.
class Emitter : public Node {
public:
    explicit Emitter(const std::string& file);

    void setPicture(const std::string& file);

protected:
    void animate(double seconds) override;
    void draw(DrawList& quads, const Quad& base) const override;

private:
    struct Particle {
        Point at;
        Point velocity;
        float rotation = 0;
        float spin = 0;
        float extraSize = 0;
        float age = 0;
        float life = 0;
        Colour colour;
    };

    Particle spawn() const;
    void fly(Particle& particle, float seconds) const;

    ParticleRecipe recipe;
    TexturePtr texture;
    std::vector<Particle> particles;
    double age = 0;
    /// Particles that are due but not yet born.
    float owed = 0;
    bool finished = false;
};

} // namespace engine
