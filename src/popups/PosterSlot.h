#pragma once

#include <string>

namespace larder {

/// One of the five posters that take turns on the splash, and what is kept of it between launches: its store link,
/// its picture, and whether the picture is there. The link tells whether the picture is still the right one.
struct PosterSlot {
    int number = 0;

    /// The one whose turn it is. A turn out of range goes back to the first.
    static PosterSlot current();
    static PosterSlot lastClosed();
    /// Has every picture downloaded again.
    static void forgetAllPictures();

    bool exists() const;
    bool isCached() const;
    std::string pictureFile() const;
    std::string link() const;

    /// A changed link makes the picture worthless.
    void setLink(const std::string& newLink) const;
    /// Counts the picture as cached, and gives the turn to the next slot.
    void markClosed() const;
};

} // namespace larder
