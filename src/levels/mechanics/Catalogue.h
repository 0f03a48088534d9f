#pragma once

#include "levels/mechanics/Choices.h"

namespace larder {

/// One kind of decoration. Its locks are the same in all three candies.
struct Assortment {
    const char* button;
    const char* thumbnail;
    const char* picture;
    int count;
    int firstLock;
};

constexpr Assortment kSprinkles{"BT_sprinkles.png", "sprinkle_thumb%d.png", "sprinkle_%d.png", 16, 21};
constexpr Assortment kFruits{"BT_fruits.png", "fruit_thumb%d.png", "fruit_%d.png", 13, 31};
constexpr Assortment kCandies{"BT_candy.png", "candy_thumb%d.png", "candy_%d.png", 16, 41};

/// The category buttons of a decorating step and the list of thumbnails that they switch. It remembers the item chosen
/// in each category, and which categories have been used. The step owns it.
class Catalogue {
public:
    struct Category {
        Assortment items;
        /// On the surface.
        Point buttonAt;
        /// In the list's own space.
        Size contentSize;
        Point first;
        Point pitch;
        Size hitSize;
        Point badgeAt;
        int tagBase = 0;

        std::function<void(int item)> onChoice;
        /// How one grows into place. Empty for a category that isn't placed by tapping the candy.
        Action (*grow)() = nullptr;
    };

    /// It opens on the first category.
    Catalogue(LevelScreen& step, ScrollList& itemList, const std::vector<Category>& categories);

    const Category& currentCategory() const { return pages[current].category; }
    std::string selectedPicture() const;
    /// Notes a use of the current category. True once: at the first use of the last one.
    bool completesWithUse();
    void hideButtons();

private:
    struct Page {
        Category category;
        Button* button = nullptr;
        /// Made when the page is first opened.
        Node* thumbnails = nullptr;
        /// The first one that has no lock.
        int selected = 2;
        bool used = false;
    };

    void btnAction(std::size_t page);
    void open(std::size_t page);
    Node* addThumbnails(Page& page);

    LevelScreen& step;
    ScrollList& itemList;
    std::vector<Page> pages;
    std::size_t current = 0;
};

} // namespace larder
