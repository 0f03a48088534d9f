#pragma once

#include "engine/gfx/Texture.h"

#include <map>

namespace engine {

class Files;
class Worker;

/// Loads each PNG resource once and shares it.
class TextureCache {
public:
    /// With `decodeAhead`, big pictures are decoded on other threads from the moment they are asked for: by the time
    /// a fade shows the new scene they are ready.
    TextureCache(Files& files, bool decodeAhead);

    /// Null if the resource is missing.
    TexturePtr get(const std::string& file);
    /// A picture in the writable folder, read afresh. Null if it is missing or broken. While one that was saved by
    /// saveJpeg() may not be on disk, it comes from memory.
    TexturePtr loadSaved(const std::string& file) const;
    /// Saves the picture as a JPEG in the writable folder, on another thread. If the disk won't take it, the file is
    /// removed rather than left stale, and the picture stays in memory until the next is saved under that name.
    void saveJpeg(const std::string& file, Image picture, Worker& worker);

    /// Lets go of the textures that nothing else holds.
    void dropUnused();
    /// Spreads the uploads of a new scene over the frames before it shows.
    void uploadOneReady();

private:
    Files& files;
    bool decodeAhead;
    std::map<std::string, TexturePtr> cached;
    std::map<std::string, std::shared_ptr<const Image>> unsaved;
};

} // namespace engine
