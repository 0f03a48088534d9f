#pragma once

#include "harness/ScratchFolder.h"

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Response;
} // namespace httplib

namespace larder {

/// An HTTPS server on loopback, with a certificate of its own making. A path without an answer gets a 404.
class WebService {
public:
    struct Answer {
        std::string body;
        int status = 200;
        /// Where a redirect leads.
        std::string location;
        /// What the body says it is packed with, if anything.
        std::string encoding;
        /// Whole is the body as it is. Cut announces more than it sends, and Endless repeats it for ever.
        enum class Length { Whole, Cut, Endless } length = Length::Whole;
    };

    WebService();
    ~WebService();
    WebService(const WebService&) = delete;
    WebService& operator=(const WebService&) = delete;

    std::string url(const std::string& path = {}) const;
    std::string caFile() const { return folder.path() / "certificate.pem"; }

    void answer(const std::string& path, Answer answer);
    /// Requests for this path get no answer until release().
    void hold(const std::string& path);
    void release();

    /// The paths asked for since the last call that start like this, oldest first.
    std::vector<std::string> takeRequests(std::string_view start);
    bool wasAskedFor(const std::string& path);

private:
    void serve(const std::string& path, httplib::Response& response);

    ScratchFolder folder;
    std::mutex mutex;
    std::condition_variable released;
    std::map<std::string, Answer> answers;
    std::set<std::string> held;
    std::vector<std::string> requests;
    std::unique_ptr<httplib::Server> server;
    int port = 0;
    std::jthread listener;
};

} // namespace larder
