/*
 * Plays every scene that Harness::scenes() lists through Masher::playRound with the seeds 1 to 4,
 * and expects an empty fault text from each round.
 */
#include "harness/Masher.h"

#include <gtest/gtest.h>

namespace larder {
namespace {

class Mashing : public testing::TestWithParam<std::string> {};

TEST_P(Mashing, LeavesASceneThatCanStillBeFinished) {
    for (std::uint32_t seed = 1; seed <= 4; ++seed)
        EXPECT_EQ(Masher::playRound(GetParam(), seed).fault, "") << "seed " << seed;
}

INSTANTIATE_TEST_SUITE_P(EveryScene, Mashing, testing::ValuesIn(Harness::scenes()),
                         [](const auto& test) { return test.param; });

} // namespace
} // namespace larder
