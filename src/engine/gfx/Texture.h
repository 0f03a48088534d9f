#pragma once

#include "engine/gfx/Coverage.h"

#include <future>
#include <memory>

struct SDL_Texture;

namespace engine {

/// A picture that can be drawn. It knows its size at once, but reaches the graphics driver only when it is needed,
/// so building a scene costs almost nothing. It lives while anything holds it, and must go before the engine does.
class Texture {
public:
    struct Decoded {
        Image image;
        Coverage coverage;

        explicit Decoded(Image image);
    };

    Texture(std::string file, Size size, std::future<Decoded> pixels);
    explicit Texture(Image image, std::string file = {});
    /// A blank one to draw into.
    explicit Texture(Size size);

    /// The name of the file it came from, or empty.
    const std::string& file() const { return fileName; }
    Size size() const { return extent; }

    bool isReadyToUpload() const;
    /// Uploads on first use, waiting for the decoder if it must. Null if the picture is broken. It holds only the
    /// inked box of its coverage.
    SDL_Texture* native();
    /// Known once native() has been called.
    const Coverage& coverage() const { return covers; }
    /// For whoever draws into it: the rows that are known to be opaque now, as in Coverage.
    void setOpaqueRows(const Box& rows) { covers.opaque = rows; }

private:
    std::string fileName;
    Size extent;
    std::future<Decoded> pending;
    Coverage covers;
    std::shared_ptr<SDL_Texture> uploaded;
};

using TexturePtr = std::shared_ptr<Texture>;

} // namespace engine
