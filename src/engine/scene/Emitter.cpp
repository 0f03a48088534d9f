/*
 * Plays a particle recipe as quads. In each shown frame animate moves the living particles, adds
 * those due and drops the dead; draw then makes one quad of each that is left. `owed` carries
 * fractions of a particle from frame to frame. When the duration is over and the last particle has
 * died, `finished` ends the work for good.
 */
#include "engine/scene/Emitter.h"

#include "engine/Services.h"
#include "engine/core/Random.h"
#include "engine/gfx/TextureCache.h"
#include "engine/io/Files.h"

namespace engine {

Emitter::Emitter(const std::string& file) {
    if (auto loaded = ParticleRecipe::load(files().resource(file))) {
        recipe = std::move(*loaded);
        owed = recipe.burst;
        setPicture(recipe.picture);
    } else {
        files().reportMissing(file);
    }
}

void Emitter::setPicture(const std::string& file) {
    texture = textures().get(file);
}

Emitter::Particle Emitter::spawn() const {
    const float direction = radians(randomAround(recipe.direction, recipe.directionSpread));
    const int colours = static_cast<int>(recipe.colours.size());
    return {
        .at = {randomAround(0, recipe.spreadX), randomAround(0, recipe.spreadY)},
        .velocity = Point{std::cos(direction), std::sin(direction)} * randomAround(recipe.speed, recipe.speedSpread),
        .rotation = recipe.spinSpread > 0 ? randomAround(0, 180) : 0,
        .spin = randomAround(0, recipe.spinSpread),
        .extraSize = randomAround(0, recipe.sizeSpread),
        .life = randomAround(recipe.life, recipe.lifeSpread),
        .colour = colours == 0 ? kWhite : recipe.colours[randomInt(0, colours - 1)],
    };
}

void Emitter::fly(Particle& particle, float seconds) const {
    // Clamped at 0, so that a long frame stops a particle instead of turning it back: drag 4 over
    // 0.5 seconds gives 1 - 2, taken as 0.
    particle.velocity = particle.velocity * std::max(0.0f, 1 - recipe.drag * seconds);
    particle.velocity.y -= recipe.gravity * seconds;
    particle.at = particle.at + particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
    particle.age += seconds;
}

// With no burst and a rate of 90 at 60 frames a second, 1.5 are owed in the first frame: one is
// born and 0.5 carries over, so the next frame bears two.
void Emitter::animate(double seconds) {
    if (finished)
        return;
    const auto step = static_cast<float>(seconds);
    const bool emitting = recipe.duration < 0 || age < recipe.duration;
    age += seconds;
    for (Particle& particle : particles)
        fly(particle, step);
    // Each is born at some moment within the frame, or a stream would fall in clumps.
    for (owed += emitting ? recipe.rate * step : 0; owed >= 1; --owed)
        fly(particles.emplace_back(spawn()), randomAround(step / 2, step / 2));
    // Follows the births, so a particle whose life came out at 0 or less is gone before draw
    // divides by it.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
    finished = !emitting && particles.empty();
    if (finished)
        particles.shrink_to_fit();
}

void Emitter::draw(DrawList& quads, const Quad& base) const {
    if (!texture)
        return;
    for (const Particle& particle : particles) {
        const float progress = particle.age / particle.life;
        const float side = std::max(0.0f, std::lerp(recipe.startSize, recipe.endSize, progress) + particle.extraSize);
        // With a fade of 0.25, strength is 1 up to progress 0.75, and 0.1 / 0.25 = 0.4 at progress
        // 0.9.
        const float strength = recipe.fade > 0 ? std::min(1.0f, (1 - progress) / recipe.fade) : 1;
        Quad& quad = quads.emplace_back(base);
        quad.texture = texture.get();
        quad.place = base.place * Transform::placing(particle.at, side, particle.rotation, {0.5f, 0.5f});
        quad.tint = particle.colour.faded(static_cast<int>(strength * static_cast<float>(opacity)));
        quad.isParticle = true;
    }
}

} // namespace engine
