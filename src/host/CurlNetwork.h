#pragma once

#include "engine/Ports.h"

#include <chrono>

namespace host {

// HTTP and HTTPS through libcurl. Transfers move on whenever one is polled, and nothing waits for the network.
class CurlNetwork : public engine::Network {
public:
    std::unique_ptr<engine::Transfer> get(const engine::HttpRequest& request) override;

    // For tools, which run faster than any server: waits until every transfer has ended or is `patience` old.
    void settle(std::chrono::milliseconds patience);

private:
    class Pool;
    class Download;

    std::shared_ptr<Pool> pool_;  // made at the first request, so that libcurl does not slow the launch
};

}  // namespace host
