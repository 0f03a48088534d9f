/*
 * Plays two pouring steps on a landscape and a portrait tablet and compares how far across the
 * receiver each stream falls.
 */
#include "support/GameTest.h"

namespace larder {
namespace {

using WideScreen = GameTest;

TEST_F(WideScreen, StreamsStillLandWhereTheyDoOnATablet) {
    struct Pour {
        const char* step;
        const char* stream;
        const char* receiver;
    };
    for (const Pour& pour : {Pour{"Chocolate_Candy6", "Ch_screen6_color_ani", "Ch_screen6_chocolate_candy.png"},
                             Pour{"LollyPop_Level_1", "lolly1_color_ani", "lolly1_bowl.png"}}) {
        const auto landingOn = [&](Size surface) {
            launch(surface);
            openStep(pour.step);
            player->playUntil([&] { return player->sees(pour.stream); });
            const Box receiver = player->find(pour.receiver).value().box;
            // A share of the receiver's width, so that surfaces of different scale compare: a
            // stream at 150 over a receiver from 100 to 300 gives 0.25.
            return (player->where(pour.stream).x - receiver.left) / receiver.width();
        };
        EXPECT_NEAR(landingOn(kLandscapeTablet), landingOn(kTablet), 0.01) << pour.step;
    }
}

} // namespace
} // namespace larder
