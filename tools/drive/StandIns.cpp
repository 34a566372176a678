/*
 * Stands in for the device, the sound, the native extensions and the network. The first three
 * write what the game asks into the driver's Record, which they hold by reference, so it must
 * outlive them. Answers are fixed: a phone's extension says "ok" to every call, and every request
 * fails.
 */
#include "drive/StandIns.h"

#include "host/DesktopShare.h"

#include <sstream>

namespace drive {

using Argument = engine::Extension::Argument;

namespace {

engine::DeviceInfo infoOf(const Options& options)
{
    const auto info = [&](const char* manufacturer, const char* os) {
        return engine::DeviceInfo{manufacturer, os, "ko", options.width, options.height};
    };
    switch (options.device) {
    case DeviceKind::Android: return info("Android", "Linux");
    case DeviceKind::Ios: return info("iOS", "iOS");
    case DeviceKind::Windows: return info("Windows", "Windows");
    case DeviceKind::Linux: break;
    }
    return info("Linux", "Linux");
}

std::string lineOf(const ExtensionCall& call)
{
    std::ostringstream line;
    line << std::boolalpha << "extension " << call.function;
    // Byte arrays appear in the log by their size alone. Their contents remain in the record's
    // extensionCalls.
    const auto write = [&]<class T>(const T& value) {
        if constexpr (std::is_same_v<T, engine::Bytes>)
            line << " <" << value.size() << " bytes>";
        else
            line << ' ' << value;
    };
    for (const auto& argument : call.arguments)
        std::visit(write, argument);
    return line.str();
}

class RecordingExtension : public engine::Extension {
public:
    explicit RecordingExtension(Record& record) : record_(record) {}

    std::string call(std::string_view function, const std::vector<Argument>& arguments) override
    {
        record_.extensionCalls.push_back({std::string{function}, arguments});
        record_.log.push_back(lineOf(record_.extensionCalls.back()));
        return "ok";
    }

private:
    Record& record_;
};

class FailedTransfer : public engine::Transfer {
public:
    explicit FailedTransfer(std::string url) : url_(std::move(url)) {}

    // The failure is ready at the first poll, so no time has to pass for it.
    std::optional<engine::HttpResponse> poll() override { return {{"There is no network", 0, url_, "", ""}}; }

private:
    std::string url_;
};

}  // namespace

RecordingDevice::RecordingDevice(const Options& options, Record& record) : info_(infoOf(options)), record_(record) {}

std::unique_ptr<engine::Voice> RecordingAudio::play(std::string_view sound, double start, double gain, int plays)
{
    // The base class supplies the voice that the game gets back. This override only adds the
    // record of the call.
    auto voice = SilentAudio::play(sound, start, gain, plays);
    record_.log.push_back("sound " + std::string{sound});
    record_.lastSoundGain = gain;
    return voice;
}

std::shared_ptr<engine::Extension> RecordingExtensions::open(std::string_view identifier)
{
    // Linux knows this one identifier, and any other falls through to null. The callback captures
    // this object, which must therefore outlive the share. The share is not added to opened_, so
    // sendStatus() does not reach it.
    if (device_ == DeviceKind::Linux && identifier == host::DesktopShare::kIdentifier) {
        return std::make_shared<host::DesktopShare>(folder_, [this](const std::string& text) {
            record_.log.push_back("clipboard " + text);
            return true;
        });
    }
    if (device_ != DeviceKind::Android && device_ != DeviceKind::Ios)
        return nullptr;
    auto extension = std::make_shared<RecordingExtension>(record_);
    // Held weakly, so that the list does not keep alive an extension that the game has dropped.
    opened_.push_back(extension);
    return extension;
}

void RecordingExtensions::sendStatus() const
{
    // A listener may open another extension, which would grow opened_ and invalidate the loop's
    // iterators, hence the copy. The lock keeps each extension alive while it emits.
    for (const auto snapshot = opened_; const auto& weak : snapshot) {
        if (const auto extension = weak.lock())
            extension->onStatus.emit();
    }
}

std::unique_ptr<engine::Transfer> OfflineNetwork::get(const engine::HttpRequest& request)
{
    return std::make_unique<FailedTransfer>(request.url);
}

}  // namespace drive
