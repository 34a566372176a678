#pragma once

namespace engine {
class DisplayObject;
}

namespace velmora {

// A place for an ad, native or in a web view. A dialog lends it a placeholder: an object whose origin is the ad's top
// left corner on the stage and whose size is the ad's.
class AdSlot {
public:
    AdSlot() = default;
    AdSlot(const AdSlot&) = delete;
    AdSlot& operator=(const AdSlot&) = delete;
    virtual ~AdSlot() = default;

    // Shows the ad at its last place, which for the banner is the display's edge.
    virtual void _start() = 0;
    virtual void _start(const engine::DisplayObject& placeholder) = 0;
    // The same, and the ad is not renewed while it shows.
    virtual void _start_no_reload(const engine::DisplayObject& placeholder) = 0;
    virtual void _stop() = 0;

    // Loads a new ad if one is due: dialogs call it as they open, before `_start`.
    virtual void _reload_sec_over() {}
    virtual void _reload() {}
    // Hides the ad without forgetting that it was started, and brings it back.
    virtual void _chudan() {}
    virtual void _onActive() {}

    // Whether it shows, and whether an ad is loaded.
    virtual bool is_start() const = 0;
    virtual bool is_conmplete() const = 0;
};

}  // namespace velmora
