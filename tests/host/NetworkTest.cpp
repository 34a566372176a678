/*
 * Runs HTTP transfers against a web server inside the test and checks the response or the error
 * they end with. The fixture's routes answer, redirect, circle or hang; a hanging handler waits on
 * a future that the fixture fulfils as it goes. Tests fetch and wait for the outcome, or poll
 * transfers that run side by side.
 */
#include "host/CurlNetwork.h"

#include "play/support/WebServer.h"

#include <gmock/gmock.h>

#include <future>

namespace host {
namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;

class NetworkTest : public testing::Test {
protected:
    // This body runs before the members go, so handlers parked at /stuck can return before the
    // server is destroyed.
    ~NetworkTest() override { release.set_value(); }

    void addRoutes(httplib::Server& routes)
    {
        routes.Get("/page", [](const Request&, Response& out) { out.set_content("안녕", "text/plain"); });
        routes.Get("/large", [](const Request&, Response& out) { out.set_content(std::string(9000, 'x'), "text/x"); });
        routes.Get("/to", [](const Request& in, Response& out) { out.set_redirect(in.get_param_value("url")); });
        routes.Get("/circle", [](const Request&, Response& out) { out.set_redirect("/circle"); });
        routes.Get("/stuck", [this](const Request&, Response&) { released.wait(); });
    }

    engine::HttpResponse fetch(const engine::HttpRequest& request)
    {
        const auto transfer = network.get(request);
        network.settle(60s);
        return transfer->poll().value();
    }

    std::promise<void> release;
    // Shared, as several handlers may wait at once, and declared before the server whose handlers
    // read it.
    std::shared_future<void> released = release.get_future();
    velmora::test::WebServer server{[this](httplib::Server& routes) { addRoutes(routes); }};
    CurlNetwork network;
};

TEST_F(NetworkTest, FollowsRedirectsAndPassesAProxyByForLoopback)
{
    // A transfer sent through this proxy would fail to connect, as the last case of the next test
    // does.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    const auto response = fetch({server.url("/to?url=/page")});
    unsetenv("http_proxy");

    EXPECT_EQ(response.error, "");
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.url, server.url("/page"));
    EXPECT_EQ(response.contentType, "text/plain");
    EXPECT_EQ(response.body, "안녕");
}

TEST_F(NetworkTest, LimitsAndBadAnswersAreErrors)
{
    // The size limit is inclusive: 9000 bytes fail at 8999 and pass at 9000 below. A file address
    // is refused both when asked for and when redirected to.
    const std::vector<std::pair<engine::HttpRequest, const char*>> cases{
        {{.url = server.url("/missing")}, "404"},
        {{.url = server.url("/large"), .maxBytes = 8999}, "too large"},
        {{.url = server.url("/circle")}, "redirects"},
        {{.url = server.url("/to?url=/page"), .maxRedirects = 0}, "redirects"},
        {{.url = server.url("/stuck"), .timeoutSeconds = 0.05}, "Timeout"},
        {{.url = "file:///etc/passwd"}, "protocol"},
        {{.url = server.url("/to?url=file:///etc/passwd")}, "protocol"},
        {{.url = server.url("/to?url=ftp://127.0.0.1/")}, "protocol"},
        {{.url = "http://127.0.0.1:1/"}, "connect"},
    };
    for (const auto& [request, reason] : cases)
        EXPECT_THAT(fetch(request).error, testing::HasSubstr(reason)) << request.url;
    EXPECT_TRUE(fetch({.url = server.url("/large"), .maxBytes = 9000}).ok());
}

TEST_F(NetworkTest, AStuckRequestHoldsUpNeitherTheCallerNorOtherRequests)
{
    // The long timeout keeps this transfer from ending by itself while the quick one is polled.
    const auto stuck = network.get({.url = server.url("/stuck"), .timeoutSeconds = 600});
    const auto quick = network.get({server.url("/page")});
    while (!quick->poll())
        ASSERT_FALSE(stuck->poll());
    EXPECT_EQ(quick->poll()->body, "안녕");
}

}  // namespace
}  // namespace host
