"""The game's sound effects. The ingredients are explained in tools/sounds/foley.py.

A layer of a `mix` is (start, gain, sound). The voice stands at level -16 and the music at -34.
"""

from foley import (CELESTA, GLOCKENSPIEL, HARP, MARIMBA, above, between, bubble, dying, effect, flow, grain, knock, mix,
                   noise, notes, scatter, shaped)

SWELL = [0, 0.8, 1, 0.7, 0.4, 0]


def whoosh(seconds, pitch):
    return shaped(noise(seconds, pitch, octaves=1.1), SWELL)


def squelch(seconds, pitch):
    """Something thick and wet being pushed aside."""
    smacks = scatter(seconds, 90, lambda: bubble(between(700, 2200), seconds=0.014))
    return mix((0, 1, shaped(noise(seconds, pitch, octaves=0.6), SWELL)), (0, 0.6, shaped(smacks, SWELL)))


def sugar_grains(seconds, per_second, pitches):
    return scatter(seconds, per_second, lambda: grain(between(*pitches)))


# Buttons, boards and tools

@effect("button", level=-29, seconds=0.2)
def soft_wooden_pop():
    return mix((0, 1, knock(587, 0.15)), (0.004, 0.8, bubble(390, seconds=0.14, rise=2.2)))


@effect("popup_open", level=-25, seconds=0.9)
def harp_sweeping_up():
    return mix((0, 1, notes(HARP, "Gcdega c'6", per_second=18)), (0, 0.4, whoosh(0.5, [500, 900, 2000])))


@effect("pop_up_close", level=-26, seconds=0.7)
def harp_sweeping_down():
    return mix((0, 1, notes(HARP, "c'agec G5", per_second=20)), (0, 0.4, whoosh(0.4, [1800, 900, 450])))


@effect("tool_pick_up", level=-26, seconds=0.4)
def lifted_with_a_hop():
    return mix((0, 0.5, knock(420, 0.06)), (0.01, 1, notes(MARIMBA, "G d3", per_second=15)),
               (0, 0.3, whoosh(0.16, [900, 2400])))


@effect("tool_back_to_place", level=-27, seconds=0.75)
def glides_home_and_is_set_down():
    """The tool takes half a second to get there."""
    return mix((0, 0.6, whoosh(0.45, [1600, 900, 500])), (0, 0.6, notes(MARIMBA, "e c2", per_second=8)),
               (0.48, 1, knock(300, 0.12)), (0.55, 0.35, knock(340, 0.08)))


@effect("whoo_came", level=-26, seconds=0.6)
def swish():
    """The freezer's door, and a stick flying into the mould: heard the moment that they move."""
    flung = [0.5, 0.9, 1, 0.7, 0.4, 0]
    return mix((0, 1, shaped(noise(0.55, [350, 900, 1500, 800, 450], octaves=1.1), flung)),
               (0, 0.4, shaped(noise(0.55, [500, 1100, 1700, 1000, 600], octaves=0.2), flung)))


# Pouring

@effect("pouring_juice", level=-25, seconds=5, loops=True)
def water_running_into_a_bowl():
    return mix((0, 1, scatter(5, 70, lambda: bubble(between(550, 1700)))),
               (0, 0.55, scatter(5, 160, lambda: bubble(between(1500, 4200), rise=1.25))),
               (0, 0.55, scatter(5, 9, lambda: bubble(between(280, 520), rise=1.8))),
               (0, 0.25, flow(5, (1200, 3000), octaves=1.6)))


@effect("add_powder", level=-28, seconds=5, loops=True)
def fine_sugar_sliding_from_a_dish():
    return mix((0, 1, sugar_grains(5, 420, (2200, 6500))), (0, 0.6, flow(5, (1800, 3600), octaves=1.3)),
               (0, 0.25, scatter(5, 25, lambda: knock(between(2600, 3600), 0.03, overtones=()))))


@effect("put_sugar", level=-27, seconds=4, loops=True)
def sugar_shaken_from_a_paper_bag():
    def shake():
        return mix((0, 1, shaped(sugar_grains(0.42, 500, (2000, 6000)), [0.2, 1, 0.8, 0.6, 0.4, 0])),
                   (0, 0.45, shaped(sugar_grains(0.12, 130, (600, 1400)), SWELL)))

    shakes = [(index * 0.4, between(0.7, 1), shake()) for index in range(10)]
    return mix((0, 1, mix(*shakes)), (0, 0.35, sugar_grains(4, 200, (2500, 6000))))


@effect("add butter", level=-25, seconds=1.3, loops=True)
def thick_plops():
    """Chocolate dropping into the bowl. It is also played once, for a spoon's dip, so it starts and ends quietly."""
    def plop(pitch):
        return mix((0, 1, bubble(pitch, seconds=0.15, rise=2.4)), (0, 0.5, dying(noise(0.07, 450))),
                   (0.02, 0.3, squelch(0.18, [600, 1200])))

    return mix((0.01, 1, plop(240)), (0.24, 0.6, plop(330)), (0.41, 0.8, plop(210)), (0.69, 0.7, plop(290)),
               (0.86, 0.45, plop(380)), (1.05, 0.6, plop(255)))


@effect("pour ice to cup", level=-25, seconds=2.5)
def syrup_filling_a_hollow():
    """The glugs rise in pitch as the hollow fills."""
    glugs = [(index * 0.15 + between(0.01, 0.06), between(0.5, 1),
              bubble((230 + 22 * index) * between(0.92, 1.08), seconds=0.16, rise=1.9)) for index in range(12)]
    trickle = scatter(1.9, 45, lambda: bubble(between(600, 1700), seconds=0.025))
    return mix((0, 1, mix(*glugs)), (0, 0.35, shaped(trickle, [0.5, 1, 1, 0.9, 0.3])),
               (0, 0.25, shaped(noise(2, [500, 1100], octaves=0.7), [0, 1, 1, 1, 0.8, 0])),
               (1.9, 0.3, bubble(700, seconds=0.1, rise=2)))


# Stirring, rubbing and freezing

@effect("yogurt", level=-26, seconds=1.7, repeats=1.56)
def spoon_going_twice_round_the_bowl():
    def turn():
        return mix((0, 1, squelch(1.1, [380, 750, 1050, 600, 400])),
                   (0.1, 0.8, scatter(0.5, 12, lambda: bubble(between(260, 600), seconds=0.09, rise=1.9))),
                   (0.3, 0.22, knock(between(1450, 1550), 0.2, overtones=(2.3, 3.7))))

    return mix((0, 1, turn()), (0.78, 0.9, turn()))


@effect("scrubber", level=-27, seconds=0.86, repeats=0.76)
def rubbed_to_and_fro_in_sugar():
    def stroke(pitch):
        return shaped(mix((0, 1, sugar_grains(0.46, 450, (pitch * 0.6, pitch * 2))),
                          (0, 0.6, noise(0.46, [pitch * 0.6, pitch, pitch * 0.7], octaves=1.3))), SWELL)

    return mix((0, 1, stroke(2600)), (0.38, 0.85, stroke(1900)))


@effect("frozen_machine_finish", level=-24, seconds=2)
def timer_bell_and_tinkling_ice():
    ice = scatter(0.9, 16, lambda: knock(between(2800, 5200), 0.15, overtones=(1.6,)))
    return mix((0, 1, notes(GLOCKENSPIEL, "g e g4", per_second=4)),
               (0, 0.5, notes(CELESTA, "g e [ceg]4", per_second=4)), (0.55, 0.2, shaped(ice, [1, 0.8, 0.4])))


# Rewards

@effect("particle", level=-30, seconds=1.2)
def shower_of_stars():
    """A voice usually starts with it, so it rings high above the words, even above their hiss."""
    return above(7000, mix((0, 1, notes(CELESTA, "c''e''g''a'' c'''8", per_second=17)),
                           (0.2, 0.3, notes(GLOCKENSPIEL, "e''g''c'''g'' e'''6", per_second=13))))


@effect("decoration_tap", level=-26, seconds=0.5)
def topping_popped_on():
    return mix((0, 1, bubble(430, seconds=0.1, rise=2.8)), (0, 0.25, grain(1500, seconds=0.02)),
               (0.05, 0.5, dying(notes(CELESTA, "e'g'c''", per_second=24))))


@effect("eat_sound_effect", level=-25, seconds=0.7)
def bite_and_munch():
    def crunch(seconds, pitch):
        cracks = scatter(seconds, 170, lambda: grain(between(pitch * 0.4, pitch * 2), seconds=0.014))
        return mix((0, 1, shaped(cracks, [1, 1, 0.7, 0.3])), (0, 0.5, dying(noise(0.09, 280))))

    return mix((0, 0.4, grain(2400, seconds=0.025)), (0.015, 1, crunch(0.18, 2300)), (0.29, 0.5, crunch(0.12, 1400)),
               (0.49, 0.3, crunch(0.1, 1100)))


@effect("camera", level=-29, seconds=0.55)
def shutter_and_winder():
    def click(pitch):
        return mix((0, 1, grain(pitch * 2, seconds=0.04)), (0, 0.6, knock(pitch, 0.04)),
                   (0.014, 0.6, grain(pitch * 3, seconds=0.025)))

    ratchet = [(index * 0.018, 1, grain(1700 + 50 * index, seconds=0.014)) for index in range(12)]
    return mix((0, 0.8, click(1400)), (0.02, 0.3, noise(0.08, 3200)), (0.1, 1, click(900)),
               (0.23, 0.5, shaped(mix(*ratchet), [0.6, 1, 1, 0.6])))
