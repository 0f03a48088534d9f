/*
 * Puts an HTTP client against small web services that run within the test. A request is started
 * with a callback, and its response reaches the callback when deliver() is called, so the tests
 * keep calling it until the answer is there. The client gets the certificate file of one service,
 * which lets the tests also try servers it has no reason to accept.
 */
#include "engine/io/HttpClient.h"

#include "support/WebService.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using larder::WebService;
using Length = WebService::Answer::Length;
using namespace std::chrono_literals;

class HttpClientTest : public testing::Test {
protected:
    // Turns a request with a callback into a plain call. It returns only after the callback has
    // run, which is why the callback may hold a reference to the local result. A failed request
    // has to call back as well, or this would wait for ever.
    HttpResponse fetch(const std::string& url) {
        std::optional<HttpResponse> result;
        client->get(
            url, [&result](HttpResponse response) { result = std::move(response); }, "tag");
        while (!result) {
            std::this_thread::sleep_for(1ms);
            client->deliver();
        }
        return *result;
    }

    WebService service;
    // Comes after the service, whose certificate file it needs, and is therefore destroyed before
    // it. Being optional, it can be replaced or destroyed in the middle of a test.
    std::optional<HttpClient> client{service.caFile()};
};

TEST_F(HttpClientTest, FollowsARedirectAndBringsTheBodyUnchanged) {
    // The length is given because the text has a zero as its second byte, where a plain C string
    // would end.
    const std::string body("a\0\xff\r\n", 5);
    service.answer("/old", {.body = "moved", .status = 302, .location = "/new"});
    service.answer("/new", {body});

    const HttpResponse response = fetch(service.url("/old"));
    EXPECT_TRUE(response.succeeded) << response.error;
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, body);
    EXPECT_EQ(response.tag, "tag");
    EXPECT_TRUE(client->isIdle());
}

TEST_F(HttpClientTest, WhatABadServerSendsIsAFailure) {
    const std::map<std::string, WebService::Answer> answers{
        {"/error", {.body = "{}", .status = 500}},
        {"/nowhere", {.body = "{}", .status = 302}},
        {"/loop", {.status = 302, .location = "/loop"}},
        {"/cut", {.body = "{}", .length = Length::Cut}},
        {"/endless", {.body = std::string(1 << 16, ' '), .length = Length::Endless}},
    };
    for (const auto& [path, answer] : answers) {
        service.answer(path, answer);
        const HttpResponse response = fetch(service.url(path));
        EXPECT_FALSE(response.succeeded) << path;
        // A failure still tells the status of the last answer: the loop ends with 302 and the cut
        // body with its own status.
        EXPECT_EQ(response.status, answer.status) << path;
        // 8 << 20 is 8388608 bytes. The endless answer would go past any size, so this shows that
        // the client breaks it off.
        EXPECT_LE(response.body.size(), 8U << 20) << path;
        // Sets a bound on the loop, where each redirect is one more request to the same path.
        EXPECT_LT(service.takeRequests(path).size(), 10U) << path;
    }
}

TEST_F(HttpClientTest, ReadsNoLocalFileNotEvenThroughARedirect) {
    const std::string localFile = "file://" + service.caFile();
    service.answer("/file", {.status = 302, .location = localFile});
    service.answer("/ftp", {.status = 302, .location = "ftp://127.0.0.1:1/picture"});
    for (const std::string& url : {localFile, service.url("/file"), service.url("/ftp")}) {
        const HttpResponse response = fetch(url);
        EXPECT_FALSE(response.succeeded) << url;
        EXPECT_EQ(response.body, "") << url;
        EXPECT_THAT(response.error, testing::HasSubstr("Protocol")) << url;
    }
}

TEST_F(HttpClientTest, ReachesNoServerThatItCannotTrustOrFind) {
    service.answer("/", {"hello"});
    // A second service, whose certificate file the client wasn't given.
    const WebService impostor;
    std::string wrongName = service.url("/");
    // The same server under another name, to which its certificate doesn't belong. Nine characters
    // are replaced, the length of the address.
    wrongName.replace(wrongName.find("127.0.0.1"), 9, "localhost");
    // This service is destroyed at the end of the line, so nobody listens at its address any more.
    const std::string refused = WebService().url("/");

    for (const std::string& url : {impostor.url("/"), wrongName, refused, service.caFile(), std::string()}) {
        const HttpResponse response = fetch(url);
        EXPECT_FALSE(response.succeeded) << url;
        // Zero means that no HTTP answer came at all, unlike an error page, which has a status.
        EXPECT_EQ(response.status, 0) << url;
        EXPECT_NE(response.error, "") << url;
    }
    client.emplace("");
    EXPECT_EQ(fetch(service.url("/")).status, 0);
}

TEST_F(HttpClientTest, ASilentServerTimesOutAndHoldsUpNeitherOtherRequestsNorQuitting) {
    service.hold("/silent");
    service.answer("/prompt", {"hello"});
    client->timeout = 1h;
    client->get(service.url("/silent"), [](const HttpResponse&) { ADD_FAILURE() << "nothing was to come"; });
    EXPECT_TRUE(fetch(service.url("/prompt")).succeeded);

    // Holds for requests made from now on. The first one keeps its hour and is still waiting, so
    // the client isn't idle below.
    client->timeout = 50ms;
    EXPECT_FALSE(fetch(service.url("/silent")).succeeded);
    EXPECT_FALSE(client->isIdle());
    // Must return without waiting out that hour, and without calling the callback, which would
    // fail the test.
    client.reset();
}

} // namespace
} // namespace engine
