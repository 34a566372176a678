#pragma once

#include "play/support/Save.h"
#include "system/Services.h"

#include <gmock/gmock.h>

namespace velmora::test {

using Lines = std::vector<std::string>;

// The real framework around scenes that only note what is asked of them. It has started its title scene.
class Shell : public drive::Driver {
public:
    // What one scene object has been through.
    struct Life {
        SceneId id;
        Lines calls = {};
        std::weak_ptr<IFScene> scene = {};
    };

    explicit Shell(const Save& save = {}, drive::Options initial = {});
    // The scenes write into this object, so they go first.
    ~Shell() { kill(); }

    void boot();
    // Until the curtain has gone.
    void settle();
    // Goes to the background and comes back that much later.
    void leaveFor(double seconds);
    // Puts a touchable square of 100 into the running scene.
    engine::Container& addBox(engine::Point corner);
    // Starts the banner, and the rectangle at (95, 300), 450 wide, as a dialog would.
    void startNativeAds();

    // Since the last call: "SCENE OPERATION", and the ad extension's "FUNCTION ARGS…".
    Lines calls() { return std::exchange(calls_, {}); }
    Lines adCalls();

    std::vector<Life> lives;
    // Runs at the end of each operation of a scene.
    std::function<void(std::string_view operation)> onCall;

private:
    class Scene;

    Lines calls_;
};

}  // namespace velmora::test
