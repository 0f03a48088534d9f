#include "engine/gfx/TextureCache.h"

#include "engine/io/Files.h"
#include "engine/io/Worker.h"

#include <mutex>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {
namespace {

/// Smaller pictures are decoded in the frame that first draws them, and several of this size would hold it up.
constexpr float kPixelsWorthAThread = 230 * 230;

std::optional<Size> measureFile(const std::filesystem::path& path) {
    constexpr std::size_t kHeader = 32;
    return Image::measure(readStart(path, kHeader).value_or(""));
}

Texture::Decoded decodeFile(const std::filesystem::path& path) {
    return Texture::Decoded(Image::load(path).value_or(Image{}));
}

/// One at a time is soon enough for a fade, needs less memory, and leaves the other cores to the drawing.
Texture::Decoded decodeInTurn(const std::filesystem::path& path) {
    static std::mutex turn;
    const std::scoped_lock lock(turn);
    return decodeFile(path);
}

} // namespace

TextureCache::TextureCache(Files& files, bool decodeAhead) : files(files), decodeAhead(decodeAhead) {
#ifdef __GLIBC__
    // Left to itself, the allocator keeps every decoding thread's megabytes for good instead of handing them back.
    constexpr int kOwnPagesFrom = 128 * 1024;
    if (decodeAhead)
        mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
#endif
}

TexturePtr TextureCache::get(const std::string& file) {
    if (const auto found = cached.find(file); found != cached.end())
        return found->second;
    const std::filesystem::path path = files.resource(file);
    const std::optional<Size> size = measureFile(path);
    if (!size) {
        files.reportMissing(file);
        return nullptr;
    }
    const bool ahead = decodeAhead && size->width * size->height >= kPixelsWorthAThread;
    auto pixels = ahead ? std::async(std::launch::async, decodeInTurn, path)
                        : std::async(std::launch::deferred, decodeFile, path);
    return cached[file] = std::make_shared<Texture>(file, *size, std::move(pixels));
}

TexturePtr TextureCache::loadSaved(const std::string& file) const {
    if (const auto kept = unsaved.find(file); kept != unsaved.end())
        return std::make_shared<Texture>(Image(*kept->second), file);
    std::optional<Image> image = Image::load(files.writable(file));
    return image ? std::make_shared<Texture>(std::move(*image), file) : nullptr;
}

void TextureCache::saveJpeg(const std::string& file, Image picture, Worker& worker) {
    auto kept = std::make_shared<const Image>(std::move(picture));
    unsaved[file] = kept;
    worker.run(
        [kept, path = files.writable(file)] {
            if (kept->saveJpeg(path))
                return true;
            std::error_code ignored;
            std::filesystem::remove(path, ignored);
            return false;
        },
        [this, file, kept](bool saved) {
            if (saved && unsaved[file] == kept)
                unsaved.erase(file);
        });
}

void TextureCache::dropUnused() {
    std::erase_if(cached, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void TextureCache::uploadOneReady() {
    const auto ready = std::ranges::find_if(cached, [](const auto& entry) { return entry.second->isReadyToUpload(); });
    if (ready != cached.end())
        ready->second->native();
}

} // namespace engine
