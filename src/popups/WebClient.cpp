/*
 * Fetches JSON lists and pictures over HTTP and turns them into values that popups can show.
 * requestList only sends the request; its handler gets the raw response, which can then go to
 * writeFileFromRequest to be parsed and saved. Parsing, decoding and file access run as worker
 * jobs, and what a job returns goes to the caller's handler. Bad data comes out as an empty list
 * or a null texture, not as an exception of its own.
 */
#include "popups/WebClient.h"

#include "app/GameState.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Worker.h"

#include <span>

namespace larder::web {
namespace {

/// Far more than any honest address needs.
constexpr std::size_t kLongestText = 2048;

// The test for an object has to come first, because FindMember may be called on nothing else.
const rapidjson::Value* memberOf(const rapidjson::Value& object, const char* name) {
    if (!object.IsObject())
        return nullptr;
    const auto found = object.FindMember(name);
    return found == object.MemberEnd() ? nullptr : &found->value;
}

std::optional<Entry> readEntry(const rapidjson::Value& element, const ListSource& source) {
    Entry entry;
    for (const char* member : source.members) {
        const rapidjson::Value* text = memberOf(element, member);
        // An element that lacks a member, or holds a number where a text belongs, is refused
        // whole. The comparison with source.name is one of texts, not of pointers, since name is a
        // std::string.
        if (!text || !text->IsString() || (member != source.name && text->GetStringLength() > kLongestText))
            return std::nullopt;
        entry[member] = text->GetString();
    }
    return entry;
}

List parse(const std::string& json, const ListSource& source) {
    rapidjson::Document document;
    if (!parseJson<rapidjson::kParseValidateEncodingFlag>(document, json))
        return {};
    const rapidjson::Value* array = memberOf(document, source.array.c_str());
    if (!array || !array->IsArray())
        return {};
    List list;
    // Elements beyond kWebTableSize are never read, so a fault in one of them does no harm. A
    // fault in one that is read empties the whole list.
    for (const auto& element : std::span(array->Begin(), std::min<std::size_t>(array->Size(), kWebTableSize))) {
        std::optional<Entry> entry = readEntry(element, source);
        if (!entry)
            return {};
        list.push_back(std::move(*entry));
    }
    return list;
}

/// A texture belongs to any thread until it is first drawn.
TexturePtr decode(std::string_view bytes, Size shownSize, const std::string& file = {}) {
    std::optional<Image> image = Image::decode(bytes);
    if (!image)
        return nullptr;
    const Size own = image->size();
    // Each side is limited on its own, so a small picture never grows but proportions may change:
    // 512 by 256 for a shown size of 128 by 128 becomes 128 by 128.
    image->resize({std::min(own.width, shownSize.width), std::min(own.height, shownSize.height)});
    return std::make_shared<Texture>(std::move(*image), file);
}

} // namespace

void requestList(const ListSource& source, HttpClient::Handler handler) {
    http().get(game.config.service + source.path, std::move(handler), source.tag);
}

void logFailure(const HttpResponse& response) {
    logLine("onHttpRequestCompleted - Response code: %lu", static_cast<unsigned long>(response.status));
    logLine("onHttpRequestCompleted - Response failed");
    logLine("onHttpRequestCompleted - Error buffer: %s", response.error.c_str());
}

void writeFileFromRequest(HttpResponse response, const ListSource& source, std::function<void(List)> handler) {
    const std::filesystem::path path = files().writable(source.file);
    if (source.logsPath)
        logLine("Path= %s", path.c_str());
    // The job holds its own copy of source, but the members in it are bare pointers, so their
    // texts must outlive the job, as string literals do.
    worker().run(
        [body = std::move(response.body), path, source] {
            List list = parse(body, source);
            // Whatever else came would take the place of a good list.
            if (!list.empty())
                writeFile(path, body);
            return list;
        },
        std::move(handler));
}

void getProfilePictureFromServer(const std::string& url, Size shownSize, std::function<void(Picture)> handler) {
    logLine("%s", url.c_str());
    const auto handOver = [handler = std::move(handler)](Picture picture) {
        if (picture.texture)
            handler(std::move(picture));
    };
    http().get(url, [shownSize, handOver](HttpResponse response) {
        if (response.succeeded)
            worker().run(
                [bytes = std::move(response.body), shownSize] {
                    return Picture{decode(bytes, shownSize), bytes};
                },
                handOver);
    });
}

void loadSavedPicture(const std::string& file, Size shownSize, std::function<void(TexturePtr)> handler) {
    // Unlike a download, a failure does reach the handler here, as a null texture, since nothing
    // filters the result.
    worker().run([path = files().writable(file), shownSize,
                  file] { return decode(readFile(path).value_or(""), shownSize, file); },
                 std::move(handler));
}

// While game.isSplash holds, this changes nothing. Afterwards popupMode is reset in whatever
// scene, but RingIndex only while indexScene is still kOnSplash.
bool cameAfterPlay(int& popupMode) {
    if (game.isSplash)
        return false;
    popupMode = kNoPopup;
    // A step would take the handshake for the end of its story board, or give its input back in mid-animation.
    if (game.indexScene == kOnSplash)
        game.RingIndex = kPopupClosed;
    return true;
}

} // namespace larder::web
