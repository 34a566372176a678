#pragma once

#include "engine/Picture.h"
#include "engine/Signal.h"
#include "engine/WebPages.h"

#include <optional>
#include <span>
#include <string_view>
#include <variant>

// Everything that the engine needs from the world outside. The host implements these ports for real; the driver puts a
// virtual clock and recording stand-ins behind some of them. All calls come from the one thread and none of them waits.
namespace engine {

class DrawList;
class Store;

using Bytes = std::vector<std::uint8_t>;

class Clock {
public:
    virtual ~Clock() = default;
    // The wall clock in Unix milliseconds. The player can set it forward and back.
    virtual std::int64_t now() const = 0;
    // Milliseconds since launch, which never run backwards.
    virtual double uptime() const = 0;
};

struct DeviceInfo {
    std::string manufacturer;  // contains "iOS" or "Android" on those phones
    std::string os;            // contains "Windows" on the desktop test host
    std::string language;      // such as "ko"
    int screenWidth = 0;       // in pixels
    int screenHeight = 0;
};

class Device {
public:
    virtual ~Device() = default;
    virtual const DeviceInfo& info() const = 0;
    virtual void keepAwake(bool awake) = 0;
    // Hands the address to the system's browser, and throws if that fails.
    virtual void openBrowser(const std::string& url) = 0;
    // A line for developers.
    virtual void trace(std::string_view text) = 0;
};

// The baked assets.
class Assets {
public:
    virtual ~Assets() = default;
    // None if there is no such picture. Nothing is decoded yet.
    virtual Picture picture(std::string_view name) = 0;
    // The paths of all symbol files.
    virtual std::vector<std::string> symbolFiles() const = 0;
    // A text file such as "master/jewelMasta.txt"; none if it is missing.
    virtual std::optional<std::string> text(std::string_view path) const = 0;
};

struct GlyphStyle {
    bool bold = false;
    int pixelSize = 0;  // of the em
    int outline = 0;    // pixels by which the shape grows on every side
};

struct Glyph {
    Picture picture;  // white, one unit a pixel; none for a blank
    Point offset{};   // of its top left corner from the pen on the baseline, in pixels
};

class Fonts {
public:
    virtual ~Fonts() = default;
    virtual bool has(char32_t character) = 0;
    // How far the character moves the pen, in ems: the same at every size, so that layout does not depend on the
    // window.
    virtual double advance(char32_t character, bool bold) = 0;
    virtual Glyph glyph(char32_t character, GlyphStyle style) = 0;
    // The glyphs are likely to be asked for soon: they may be made ahead, on other threads.
    virtual void prefetch(std::span<const char32_t> /*characters*/, GlyphStyle /*style*/) {}
};

class Graphics {
public:
    virtual ~Graphics() = default;
    // Paints the list's `area` onto transparent pixels of the given size.
    virtual Pixels render(const DrawList& list, const Rect& area, int width, int height) = 0;
    virtual Bytes encodePng(const Pixels& pixels) = 0;
};

// One sound being played. Destroying it stops the sound.
class Voice {
public:
    virtual ~Voice() = default;
    // Milliseconds from the beginning of the sound.
    virtual double position() const = 0;
    virtual bool ended() const = 0;
    virtual void setGain(double gain) = 0;
};

class Audio {
public:
    static constexpr double kMaxGain = 2.5;

    virtual ~Audio() = default;
    // In milliseconds. Like the other calls it throws for a sound that does not exist.
    virtual double length(std::string_view sound) const = 0;
    virtual void preload(std::string_view sound) = 0;
    // Plays `plays` times from `start` milliseconds. Without a sound device the voice runs silently on the clock.
    virtual std::unique_ptr<Voice> play(std::string_view sound, double start, double gain, int plays) = 0;
    // Mixes with other applications' sound and obeys the mute switch, where a device has one.
    virtual void useAmbientMode() = 0;
};

struct HttpRequest {
    std::string url;  // http or https
    double timeoutSeconds = 20;
    std::size_t maxBytes = 4 << 20;
    int maxRedirects = 5;
};

struct HttpResponse {
    std::string error;  // empty on success; a status of 400 or above is an error too
    int status = 0;
    std::string url;  // after redirects
    std::string contentType;
    std::string body;

    bool ok() const { return error.empty(); }
};

// One GET under way. Destroying it cancels the request.
class Transfer {
public:
    virtual ~Transfer() = default;
    // The response, once the request has ended either way.
    virtual std::optional<HttpResponse> poll() = 0;
};

class Network {
public:
    virtual ~Network() = default;
    virtual std::unique_ptr<Transfer> get(const HttpRequest& request) = 0;
};

// The native side of an extension, called by function name.
class Extension {
public:
    using Argument = std::variant<bool, int, double, std::string, Bytes>;

    virtual ~Extension() = default;
    // Throws if the function is missing or fails.
    virtual std::string call(std::string_view function, const std::vector<Argument>& arguments) = 0;

    Signal<> onStatus;
};

class Extensions {
public:
    virtual ~Extensions() = default;
    // None if this device lacks the extension.
    virtual std::shared_ptr<Extension> open(std::string_view identifier) = 0;
};

// The ports outlive the runtime that is given them.
struct Ports {
    Clock& clock;
    Device& device;
    Assets& assets;
    Fonts& fonts;
    Graphics& graphics;
    Audio& audio;
    Store& store;
    Network& network;
    WebPages& webPages;
    Extensions& extensions;
};

}  // namespace engine
