#pragma once

#include "support/GameTest.h"
#include "support/Matchers.h"

namespace larder {

/// A game whose links all lead somewhere: each to "https://" and its own name.
class ScreenTest : public GameTest {
protected:
    static Config withLinks() {
        return {.adKey = "0123abcd",
                .links = {.storePage = "https://store",
                          .developerPage = "https://developer",
                          .houseBanners = {"https://house1", "https://house2", "https://house3"},
                          .facebook = "https://facebook",
                          .twitter = "https://twitter",
                          .youtube = "https://youtube",
                          .privacy = "https://privacy"}};
    }

    void SetUp() override { launch(kTablet, withLinks()); }

    /// Forgets what has happened so far, apart from missing resources. Times count from here.
    void mark() {
        std::erase_if(harness->events, [](const Event& event) { return event.kind != "missing"; });
        marked = harness->now();
    }
    void waitUntilSecond(double second) { harness->wait(marked + second - harness->now()); }

    /// When this happened, once or more.
    std::vector<double> when(std::string_view kind, std::string_view name) const {
        std::vector<double> times = player->times(kind, name);
        for (double& time : times)
            time -= marked;
        return times;
    }
    /// When a picture that can be seen now is gone.
    double whenGone(std::string_view name) {
        EXPECT_TRUE(player->sees(name)) << name;
        player->waitUntil([&] { return !player->sees(name); });
        return harness->now() - marked;
    }
    /// The subjects of one kind of event, in order.
    std::vector<std::string> all(std::string_view kind) const {
        std::vector<std::string> subjects;
        for (const Event& event : harness->events)
            if (event.kind == kind)
                subjects.push_back(event.subject);
        return subjects;
    }
    /// Leaving out what the ad strip repeats ten times a second.
    std::vector<std::string> javaCalls() const {
        std::vector<std::string> calls = all("java");
        std::erase_if(calls, [](const auto& name) { return name == "hideAd" || name == "isConnected"; });
        return calls;
    }

    /// A tap whose release is the moment from which times count.
    void click(std::string_view name) {
        harness->down(player->where(name));
        mark();
        harness->up();
    }
    void openMenu() {
        player->tap("BT_Menu.png");
        harness->wait(0.25);
    }
    void finishLoading() { harness->wait(15.1); }
    void finishTour() { harness->wait(3.1); }

private:
    double marked = 0;
};

inline testing::Matcher<double> About(double seconds) {
    return testing::DoubleNear(seconds, kTwoFrames);
}

} // namespace larder
