/*
 * Finds an image's clear margins, inked tiles and opaque rows, then drops the margins from its
 * pixels. Coverage::trim runs the steps: the opaque rows and the one-colour test look at the whole
 * image, then the inked area is found, split into pieces and cut out last. The helpers count whole
 * pixels downwards, and Area::shareOf turns them into fractions of the image's size at that
 * moment, so it has to run before cutDown changes that size.
 */
#include "engine/gfx/Coverage.h"

#include <cstring>
#include <span>

namespace engine {
namespace {

constexpr int kTile = 64;

/// Whole pixels, with y counting down the image's rows.
struct Area {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    Area grownWithin(const Image& image) const {
        return {std::max(left - 1, 0), std::max(top - 1, 0), std::min(right + 1, image.width),
                std::min(bottom + 1, image.height)};
    }
    // Flips y: in an image 100 rows high, rows 20 to 50 become top 0.8 and bottom 0.5.
    Box shareOf(const Image& image) const {
        const auto across = [&](int x) { return static_cast<float>(x) / image.size().width; };
        const auto up = [&](int y) { return static_cast<float>(image.height - y) / image.size().height; };
        return {across(left), up(bottom), across(right), up(top)};
    }
};

// A view into the image's own pixels, which lasts only until they are resized.
std::span<const Colour> rowOf(const Image& image, int y, const Area& area) {
    return std::span(image.pixels)
        .subspan(static_cast<std::size_t>(y) * image.width + area.left, area.right - area.left);
}

bool hasInk(Colour pixel) {
    return pixel.alpha != 0;
}

bool hasInkIn(const Image& image, const Area& area) {
    for (int y = area.top; y < area.bottom; ++y)
        if (std::ranges::any_of(rowOf(image, y, area), hasInk))
            return true;
    return false;
}

Area inkedArea(const Image& image, const Area& whole) {
    // Inside out, so that the first row with ink sets all four sides; `right` stays 0 if there is
    // none.
    Area inked{image.width, image.height, 0, 0};
    for (int y = 0; y < image.height; ++y) {
        const auto row = rowOf(image, y, whole);
        const auto left = static_cast<int>(std::ranges::find_if(row, hasInk) - row.begin());
        if (left == image.width)
            continue;
        const auto right = static_cast<int>(row.rend() - std::find_if(row.rbegin(), row.rend(), hasInk));
        inked = {std::min(inked.left, left), std::min(inked.top, y), std::max(inked.right, right), y + 1};
    }
    // Without ink one pixel is kept, so that neither side becomes 0.
    return inked.right == 0 ? Area{0, 0, 1, 1} : inked.grownWithin(image);
}

// `runStart` is the first row of the current run, and of equal runs the upper one wins. If rows 3
// to 8 of 10 are opaque, the run 3 to 9 (end excluded) is narrowed to 4 to 8.
Area opaqueRows(const Image& image, const Area& whole) {
    Area tallest;
    for (int y = 0, runStart = 0; y < image.height; ++y) {
        if (!std::ranges::all_of(rowOf(image, y, whole), [](Colour pixel) { return pixel.alpha == 255; }))
            runStart = y + 1;
        else if (y + 1 - runStart > tallest.bottom - tallest.top)
            tallest = {0, runStart, image.width, y + 1};
    }
    // Filtering thins an opaque row that lies next to one that is not.
    tallest.top += tallest.top > 0 ? 1 : 0;
    tallest.bottom -= tallest.bottom < image.height ? 1 : 0;
    return tallest;
}

/// Runs of inked tiles, each joined to an equal run in the row above it.
std::vector<Area> inkedPieces(const Image& image, const Area& inked) {
    std::vector<Area> pieces;
    for (int top = inked.top; top < inked.bottom; top += kTile) {
        const int bottom = std::min(top + kTile, inked.bottom);
        for (int left = inked.left; left < inked.right; left += kTile) {
            Area run{left, top, left, bottom};
            // Advances the outer loop's `left` too: the tile that stops a run has no ink, so the
            // outer step may skip it.
            for (; left < inked.right; left += kTile) {
                const Area tile{left, top, std::min(left + kTile, inked.right), bottom};
                // Grown by a pixel, because filtering spreads ink across a tile's edge.
                if (!hasInkIn(image, tile.grownWithin(image)))
                    break;
                run.right = tile.right;
            }
            const auto above = std::ranges::find_if(pieces, [&run](const Area& piece) {
                return piece.bottom == run.top && piece.left == run.left && piece.right == run.right;
            });
            if (above != pieces.end())
                above->bottom = bottom;
            else if (run.right > run.left)
                pieces.push_back(run);
        }
    }
    return pieces;
}

/// In place: a second copy of a big picture would be the game's peak in memory.
void cutDown(Image& image, const Area& area) {
    // Rows only move towards the front, so `end` never passes the row being read. The two may
    // overlap, hence memmove.
    Colour* end = image.pixels.data();
    for (int y = area.top; y < area.bottom; ++y) {
        const auto row = rowOf(image, y, area);
        std::memmove(end, row.data(), row.size_bytes());
        end += row.size();
    }
    // Only after the last row has moved, as rowOf() needs the old pixels and width.
    image.pixels.resize(end - image.pixels.data());
    image.width = area.right - area.left;
    image.height = area.bottom - area.top;
}

} // namespace

Coverage Coverage::trim(Image& image) {
    if (image.pixels.empty())
        return {};
    const Area whole{0, 0, image.width, image.height};
    Coverage coverage{.opaque = opaqueRows(image, whole).shareOf(image)};
    const Colour first = image.pixels.front();
    // One pixel is enough for one colour. `inked` and `pieces` keep their defaults, since that
    // pixel now stands for the whole picture.
    if (std::ranges::all_of(image.pixels, [first](Colour pixel) { return pixel == first; })) {
        coverage.plain = first;
        cutDown(image, {0, 0, 1, 1});
        return coverage;
    }

    const Area inked = inkedArea(image, whole);
    coverage.inked = inked.shareOf(image);
    coverage.pieces.clear();
    for (const Area& piece : inkedPieces(image, inked))
        coverage.pieces.push_back(piece.shareOf(image));
    cutDown(image, inked);
    return coverage;
}

} // namespace engine
