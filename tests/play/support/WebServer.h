#pragma once

#include <httplib.h>

#include <thread>

namespace velmora::test {

// A web server on a free port of the loopback address, for as long as the object lives. Its handlers run on threads of
// their own.
class WebServer {
public:
    explicit WebServer(const std::function<void(httplib::Server&)>& addRoutes)
    {
        addRoutes(server_);
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        if (port_ < 0)
            throw std::runtime_error{"cannot listen on the loopback address"};
        thread_ = std::jthread{[this] { server_.listen_after_bind(); }};
        while (!server_.is_running())
            std::this_thread::yield();
    }
    ~WebServer() { server_.stop(); }

    // As `drive::Options::host` takes it.
    std::string host() const { return "127.0.0.1:" + std::to_string(port_); }
    std::string url(const std::string& path) const { return "http://" + host() + path; }

private:
    httplib::Server server_;
    int port_ = 0;
    std::jthread thread_;
};

}  // namespace velmora::test
