#pragma once

#include "app/Design.h"

#include <array>

namespace larder {

/// The strip along the bottom of every screen: nothing, a backing for the Java part's network banner, or three house
/// banners in turn. Its screen adds it and leaves it to itself.
class MyAds : public DesignLayer {
public:
    MyAds();

    void init() override;
    void onTouchesBegan(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;

private:
    void check();
    void rotateHouseBanners();
    void showOnlyCurrentBanner();

    Sprite* block = nullptr;
    std::array<Sprite*, 3> houseBanners{};
    Sprite* touchArea = nullptr;
};

} // namespace larder
