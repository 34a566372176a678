#pragma once

#include "drive/Driver.h"
#include "host/SilentAudio.h"

// The ports that the driver plays itself. They note what the game asks of the world outside, and do none of it.
namespace drive {

class RecordingDevice : public engine::Device {
public:
    RecordingDevice(const Options& options, Record& record);

    const engine::DeviceInfo& info() const override { return info_; }
    void keepAwake(bool awake) override { record_.keptAwake = awake; }
    void openBrowser(const std::string& url) override { record_.log.push_back("browser " + url); }
    void trace(std::string_view text) override { record_.onTrace.emit(text); }

private:
    engine::DeviceInfo info_;
    Record& record_;
};

class RecordingAudio : public host::SilentAudio {
public:
    RecordingAudio(const host::AssetFolder& assets, const engine::Clock& clock, Record& record)
        : SilentAudio(assets, clock), record_(record)
    {
    }

    std::unique_ptr<engine::Voice> play(std::string_view sound, double start, double gain, int plays) override;

private:
    Record& record_;
};

// A phone has every extension that it is asked for; Windows has none. Linux shares as the real host does, but into
// the record and the save's folder.
class RecordingExtensions : public engine::Extensions {
public:
    RecordingExtensions(DeviceKind device, std::filesystem::path folder, Record& record)
        : device_(device), folder_(std::move(folder)), record_(record)
    {
    }

    std::shared_ptr<engine::Extension> open(std::string_view identifier) override;
    // From the native side of every open extension.
    void sendStatus() const;

private:
    DeviceKind device_;
    std::filesystem::path folder_;
    Record& record_;
    std::vector<std::weak_ptr<engine::Extension>> opened_;
};

class OfflineNetwork : public engine::Network {
public:
    std::unique_ptr<engine::Transfer> get(const engine::HttpRequest& request) override;
};

}  // namespace drive
