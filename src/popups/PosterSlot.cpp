#include "popups/PosterSlot.h"

#include "app/Stored.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"

namespace larder {
namespace {

constexpr int kSlots = 5;
constexpr const char* kLastClosedKey = "lastPosterWas";
constexpr const char* kCachedKey = "isWebPosterLoadedInCache%d";
constexpr const char* kLinkKey = "webPosterGameLink%d";

} // namespace

PosterSlot PosterSlot::current() {
    PosterSlot slot{settings().getInt(kPosterSlotKey)};
    // From a damaged or edited settings file: out of range, the turn would never come round to a poster again.
    if (!slot.exists()) {
        slot.number = 1;
        settings().setInt(kPosterSlotKey, slot.number);
    }
    return slot;
}

PosterSlot PosterSlot::lastClosed() {
    return {settings().getInt(kLastClosedKey)};
}

void PosterSlot::forgetAllPictures() {
    for (int slot = 1; slot <= kSlots; ++slot)
        settings().setBool(numbered(kCachedKey, slot), false);
}

bool PosterSlot::exists() const {
    return number >= 1 && number <= kSlots;
}

bool PosterSlot::isCached() const {
    return exists() && settings().getBool(numbered(kCachedKey, number));
}

std::string PosterSlot::pictureFile() const {
    return numbered("webPoster%d.png", number);
}

std::string PosterSlot::link() const {
    return settings().getString(numbered(kLinkKey, number));
}

void PosterSlot::setLink(const std::string& newLink) const {
    if (newLink == link())
        return;
    settings().setString(numbered(kLinkKey, number), newLink);
    settings().setBool(numbered(kCachedKey, number), false);
    // Should the new picture fail to be saved, the old one must not pass for it.
    std::error_code ignored;
    std::filesystem::remove(files().writable(pictureFile()), ignored);
}

void PosterSlot::markClosed() const {
    settings().setBool(numbered(kCachedKey, number), true);
    settings().setInt(kLastClosedKey, number);
    settings().setInt(kPosterSlotKey, number % kSlots + 1);
}

} // namespace larder
