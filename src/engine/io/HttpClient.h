#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

/// The most that a file of trusted certificates may hold: a system's whole list takes a fifth of it.
constexpr std::uintmax_t kLargestCertificates = std::uintmax_t{1} << 20;

struct HttpResponse {
    /// The whole body arrived with a 2xx status.
    bool succeeded = false;
    long status = 0;
    std::string body;
    std::string error;
    std::string tag;
};

/// Fetches http and https addresses away from the frame thread, and hands each response back on it.
/// Destroying it drops whatever is outstanding, at once.
class HttpClient {
public:
    using Handler = std::function<void(HttpResponse)>;

    /// `caFile` names a certificate to trust besides the system's, or is empty.
    explicit HttpClient(std::string caFile);
    ~HttpClient();

    void get(const std::string& url, Handler handler, const std::string& tag = {});
    /// Calls the handlers of the responses that have arrived.
    void deliver();
    bool isIdle() const { return waiting.empty(); }

    /// The longest that one request may take.
    std::chrono::milliseconds timeout{20'000};

private:
    class Transfers;

    std::string caFile;
    std::unique_ptr<Transfers> transfers;
    std::map<int, Handler> waiting;
    int lastRequest = 0;
};

} // namespace engine
