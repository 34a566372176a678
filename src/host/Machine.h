#pragma once

#include "engine/Ports.h"
#include "host/Screen.h"

#include <chrono>
#include <filesystem>

// The small ports of the machine that the game really runs on.
namespace host {

class SystemClock : public engine::Clock {
public:
    std::int64_t now() const override;
    double uptime() const override;

private:
    std::chrono::steady_clock::time_point launchedAt_ = std::chrono::steady_clock::now();
};

// The game's screen is the window as it opens, not the desktop around it.
class SystemDevice : public engine::Device {
public:
    explicit SystemDevice(const Screen& screen);

    const engine::DeviceInfo& info() const override { return info_; }
    void keepAwake(bool awake) override;
    void openBrowser(const std::string& url) override;
    void trace(std::string_view text) override;

private:
    engine::DeviceInfo info_;
};

// A desktop has no ad extension. Its shares go to the clipboard and into the folder.
class SystemExtensions : public engine::Extensions {
public:
    explicit SystemExtensions(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::shared_ptr<engine::Extension> open(std::string_view identifier) override;

private:
    std::filesystem::path folder_;
};

}  // namespace host
