/*
 * Answers HTTPS requests from a table that the test fills in. The test's thread sets answers and
 * holds, while the server's threads run serve(), and one mutex guards all that they share. A held
 * request sleeps there until release() wakes it. The constructor returns only once the server runs
 * and the certificate is on disk.
 */
#include "support/WebService.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <utility>

namespace larder {
namespace {

// The deleter is a plain function pointer, so each owner has to be given the matching OpenSSL free
// function as it is made.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

Owned<X509> selfSigned(EVP_PKEY* key) {
    constexpr long kHour = 3600;
    Owned<X509> certificate(X509_new(), X509_free);
    X509* draft = certificate.get();
    X509_set_version(draft, X509_VERSION_3);
    // The hour of margin on both sides keeps a small difference between clocks from making the
    // certificate invalid.
    X509_gmtime_adj(X509_getm_notBefore(draft), -kHour);
    X509_gmtime_adj(X509_getm_notAfter(draft), kHour);
    // The fifth byte is the closing zero, which the length of -1 below relies on.
    const std::array<unsigned char, 5> name{"test"};
    X509_NAME_add_entry_by_txt(X509_get_subject_name(draft), "O", MBSTRING_ASC, name.data(), -1, -1, 0);
    X509_set_issuer_name(draft, X509_get_subject_name(draft));
    // A client that connects by address compares it with this entry and not with the subject's
    // name.
    const Owned<X509_EXTENSION> address(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"),
                                        X509_EXTENSION_free);
    X509_add_ext(draft, address.get(), -1);
    X509_set_pubkey(draft, key);
    // The signature covers every field, so nothing may be set after it.
    X509_sign(draft, key, EVP_sha256());
    return certificate;
}

} // namespace

WebService::WebService() {
    const Owned<EVP_PKEY> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    const Owned<X509> certificate = selfSigned(key.get());
    // Freeing the BIO closes the file, so the certificate is sure to be complete only when the
    // constructor is done.
    const Owned<BIO> file(BIO_new_file(caFile().c_str(), "w"), BIO_free_all);
    PEM_write_bio_X509(file.get(), certificate.get());

    server = std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
    server->set_tcp_nodelay(true);
    server->Get(
        ".*", [this](const httplib::Request& request, httplib::Response& response) { serve(request.path, response); });
    port = server->bind_to_any_port("127.0.0.1");
    if (port < 0)
        throw std::runtime_error("can't listen on loopback");
    listener = std::jthread([this] { server->listen_after_bind(); });
    // Before that it can't be stopped.
    while (!server->is_running())
        std::this_thread::yield();
}

WebService::~WebService() {
    // A handler that still waits on a held path would keep the listener from ending, and its
    // thread is joined right after this body.
    release();
    server->stop();
}

std::string WebService::url(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(port) + path;
}

void WebService::answer(const std::string& path, Answer answer) {
    const std::scoped_lock lock(mutex);
    answers[path] = std::move(answer);
}

void WebService::hold(const std::string& path) {
    const std::scoped_lock lock(mutex);
    held.insert(path);
}

void WebService::release() {
    const std::scoped_lock lock(mutex);
    held.clear();
    released.notify_all();
}

std::vector<std::string> WebService::takeRequests(std::string_view start) {
    const std::scoped_lock lock(mutex);
    // This empties the whole list. After requests for /a and /b, taking /a also forgets /b.
    std::vector<std::string> taken = std::exchange(requests, {});
    std::erase_if(taken, [start](const std::string& path) { return !path.starts_with(start); });
    return taken;
}

bool WebService::wasAskedFor(const std::string& path) {
    const std::scoped_lock lock(mutex);
    return std::ranges::find(requests, path) != requests.end();
}

void WebService::serve(const std::string& path, httplib::Response& response) {
    std::unique_lock lock(mutex);
    // Noted before the wait, so that a test can see a held request arrive. The wait lets go of the
    // mutex meanwhile.
    requests.push_back(path);
    released.wait(lock, [&] { return !held.contains(path); });
    const Answer answer = answers.contains(path) ? answers[path] : Answer{.status = 404};

    response.status = answer.status;
    if (!answer.location.empty())
        response.set_header("Location", answer.location);
    if (!answer.encoding.empty())
        response.set_header("Content-Encoding", answer.encoding);
    const char* type = "application/octet-stream";
    // The server calls this after serve() has returned, hence the copy of the body.
    const auto send = [body = answer.body](std::size_t /*offset*/, httplib::DataSink& sink) {
        return sink.write(body.data(), body.size());
    };
    switch (answer.length) {
    case Answer::Length::Whole: response.set_content(answer.body, type); break;
    case Answer::Length::Endless: response.set_chunked_content_provider(type, send); break;
    case Answer::Length::Cut:
        // A body of 10 bytes is announced as 11. The call at offset 0 sends all 10, and the one at
        // offset 10 fails, which breaks off the transfer.
        response.set_content_provider(answer.body.size() + 1, type,
                                      [send](std::size_t offset, std::size_t /*length*/, httplib::DataSink& sink) {
                                          return offset == 0 && send(offset, sink);
                                      });
        break;
    }
}

} // namespace larder
