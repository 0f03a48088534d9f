/*
 * Switches one list between the thumbnail groups of several categories. A category button hides
 * the current group and opens its own, which is built at the first opening and kept. A tapped
 * thumbnail stores its number in its page, and selectedPicture turns that number into a file name.
 */
#include "levels/mechanics/Catalogue.h"

#include <utility>

namespace larder {

Catalogue::Catalogue(LevelScreen& step, ScrollList& itemList, const std::vector<Category>& categories)
    : step(step), itemList(itemList) {
    step.switchWithInput(itemList);
    for (const Category& category : categories) {
        // The size is read before the push below, so the first button carries 0, the index its
        // page is about to get.
        auto* button = step.add<Button>({.at = category.buttonAt, .scale = step.designScaleMin}, category.items.button,
                                        [this, page = pages.size()] { btnAction(page); });
        step.switchWithInput(*button);
        pages.push_back({category, button});
    }
    // Needs at least one category, since it reads pages[0].
    open(0);
}

void Catalogue::btnAction(std::size_t page) {
    play(kClick);
    pages[current].thumbnails->visible = false;
    open(page);
}

void Catalogue::open(std::size_t page) {
    current = page;
    Page& opened = pages[page];
    if (!opened.thumbnails)
        opened.thumbnails = addThumbnails(opened);
    opened.thumbnails->visible = true;
    itemList.setContentSize(opened.category.contentSize);
}

Node* Catalogue::addThumbnails(Page& page) {
    const Category& category = page.category;
    // Holds a reference to the page, so pages must not grow once a group exists. The constructor
    // fills it completely before opening the first one.
    const auto choose = [&page](int item, Button&) {
        page.selected = item;
        page.category.onChoice(item);
    };
    return addChoices(step, itemList,
                      {
                          .picture = category.items.thumbnail,
                          .count = category.items.count,
                          .first = category.first,
                          .pitch = category.pitch,
                          .hitSize = category.hitSize,
                          .tagBase = category.tagBase,
                          .firstLock = category.items.firstLock,
                          .badgeAt = category.badgeAt,
                          .onChoice = choose,
                      });
}

std::string Catalogue::selectedPicture() const {
    return numbered(currentCategory().items.picture, pages[current].selected);
}

bool Catalogue::completesWithUse() {
    // The exchange gives the old value, so a repeat returns false. With categories A, B and C,
    // uses in the order A, A, B, C return false, false, false, true.
    const bool firstUse = !std::exchange(pages[current].used, true);
    return firstUse && std::ranges::all_of(pages, &Page::used);
}

void Catalogue::hideButtons() {
    for (const Page& page : pages)
        page.button->visible = false;
}

} // namespace larder
