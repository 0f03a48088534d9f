/*
 * Runs libcurl transfers on a background thread and hands the responses to whoever calls
 * deliver(). get() files the handler under a new number and queues a prepared transfer under that
 * number. The worker loop moves it to a list of its own, drives it to its end and puts it among
 * the finished ones, where deliver() picks it up and finds its handler by the number. The mutex
 * guards the queued and finished lists; in between, a transfer belongs to the worker alone.
 */
#include "engine/io/HttpClient.h"

#include "engine/io/Files.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <list>
#include <mutex>
#include <thread>
#include <utility>

namespace engine {
namespace {

constexpr std::size_t kMaxBody = std::size_t{8} << 20;
constexpr long kMaxRedirects = 5;
constexpr const char* kProtocols = "http,https";

struct Transfer {
    int request = 0;
    HttpResponse response;
    std::array<char, CURL_ERROR_SIZE> error{};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), curl_easy_cleanup};
};

// Returning less than `count` makes curl abort the transfer with a write error, so a body over the
// limit fails instead of passing for a whole one cut short.
std::size_t appendToBody(char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > kMaxBody)
        return 0;
    body.append(bytes, count);
    return count;
}

} // namespace

/// The thread that drives all transfers. It starts with the first request: an offline game never has one.
class HttpClient::Transfers {
public:
    explicit Transfers(const std::string& caFile)
        : thread([this, caFile](const std::stop_token& stop) { work(stop, caFile); }) {}

    // The stop request comes before the wake-up, so that the loop sees it as soon as its poll
    // returns. Without the wake-up an idle worker could sleep on for up to an hour.
    ~Transfers() {
        thread.request_stop();
        curl_multi_wakeup(multi.get());
    }

    void add(int request, const std::string& url, const std::string& tag, std::chrono::milliseconds timeout) {
        const std::scoped_lock lock(mutex);
        // Built in place in a list, because curl keeps the addresses of the error buffer and the
        // body. Splicing from list to list moves no element, so they hold until the end.
        Transfer& transfer = queued.emplace_back();
        transfer.request = request;
        transfer.response.tag = tag;
        CURL* handle = transfer.handle.get();
        curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        // Otherwise quitting waits for a name look-up that hangs.
        curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, transfer.error.data());
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, appendToBody);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer.response.body);
        // A wake-up sent while the worker isn't polling isn't lost: its next poll returns at once.
        curl_multi_wakeup(multi.get());
    }

    std::list<Transfer> takeFinished() {
        const std::scoped_lock lock(mutex);
        return std::exchange(finished, {});
    }

private:
    /// The system's roots and the extra one, or nothing to leave the choice to the library.
    static std::string trustedRoots(const std::string& caFile) {
        if (caFile.empty())
            return {};
        // Where the system has a folder of roots, the library looks there too, and reads only the one it needs.
        const curl_version_info_data* library = curl_version_info(CURLVERSION_NOW);
        // With a folder of roots the path stays empty, nothing is read for it, and only the extra
        // file goes into the result. The line break added below keeps two certificates apart if
        // the first file ends without one.
        const char* systemFile = library->capath ? nullptr : library->cainfo;
        return readFile(systemFile ? systemFile : "", kLargestCertificates).value_or("") + "\n" +
               readFile(caFile, kLargestCertificates).value_or("");
    }

    void work(const std::stop_token& stop, const std::string& caFile) {
        std::string roots = trustedRoots(caFile);
        // Curl gets no copy of the roots, so `roots` must stay unchanged for as long as any
        // transfer is active.
        curl_blob rootsBlob{roots.data(), roots.size(), CURL_BLOB_NOCOPY};
        std::list<Transfer> active;
        while (!stop.stop_requested()) {
            {
                const std::scoped_lock lock(mutex);
                for (const Transfer& transfer : queued) {
                    if (!roots.empty())
                        curl_easy_setopt(transfer.handle.get(), CURLOPT_CAINFO_BLOB, &rootsBlob);
                    curl_multi_add_handle(multi.get(), transfer.handle.get());
                }
                active.splice(active.end(), queued);
            }
            int count = 0;
            curl_multi_perform(multi.get(), &count);
            // The message is no longer valid once its handle is removed, which finish() does, so
            // the handle and result are passed by value.
            while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count))
                finish(active, message->easy_handle, message->data.result);
            // Activity on a transfer or a wake-up ends the poll early; the times are only upper
            // bounds.
            curl_multi_poll(multi.get(), nullptr, 0, active.empty() ? 3'600'000 : 1000, nullptr);
        }
        // Handles must leave the multi handle before the list goes and cleans them up.
        for (const Transfer& transfer : active)
            curl_multi_remove_handle(multi.get(), transfer.handle.get());
    }

    void finish(std::list<Transfer>& active, CURL* handle, CURLcode result) {
        const auto transfer = std::ranges::find(active, handle, [](const Transfer& t) { return t.handle.get(); });
        HttpResponse& response = transfer->response;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &response.status);
        // A transfer can end well for curl and still not succeed: 204 / 100 is 2 and counts, 404 /
        // 100 is 4 and doesn't, and then `error` stays empty.
        response.succeeded = result == CURLE_OK && response.status / 100 == 2;
        if (result != CURLE_OK)
            response.error = transfer->error.front() ? transfer->error.data() : curl_easy_strerror(result);
        curl_multi_remove_handle(multi.get(), handle);
        // Frees the handle here, so that only plain data crosses to the other thread.
        transfer->handle.reset();
        const std::scoped_lock lock(mutex);
        finished.splice(finished.end(), active, transfer);
    }

    // The order matters: the thread is last, so it starts when everything it uses exists, and is
    // joined before any of that is destroyed.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
    std::mutex mutex;
    std::list<Transfer> queued;
    std::list<Transfer> finished;
    std::jthread thread;
};

HttpClient::HttpClient(std::string caFile) : caFile(std::move(caFile)) {}

// Defined here because destroying the pointer needs the whole of Transfers, which the header only
// declares.
HttpClient::~HttpClient() = default;

void HttpClient::get(const std::string& url, Handler handler, const std::string& tag) {
    if (!transfers) {
        [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
        transfers = std::make_unique<Transfers>(caFile);
    }
    waiting[++lastRequest] = std::move(handler);
    transfers->add(lastRequest, url, tag, timeout);
}

void HttpClient::deliver() {
    if (waiting.empty())
        return;
    // The handler is taken out of the map before it is called, so it may call get() itself. An
    // entry in `waiting` also implies that `transfers` exists.
    for (Transfer& transfer : transfers->takeFinished())
        waiting.extract(transfer.request).mapped()(std::move(transfer.response));
}

} // namespace engine
