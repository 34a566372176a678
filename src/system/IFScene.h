#pragma once

#include "engine/Clip.h"

namespace velmora {

// A full screen. The scene controller makes it behind the curtain and calls the operations below; a scene overrides
// those that it needs. Its constructor requests no change of scene, and its destructor uses no service of `Main`, which
// may be gone by then.
class IFScene : public engine::Clip {
public:
    using Clip::Clip;

    // Once, as the curtain opens.
    virtual void _start() {}
    // Every frame from `startLoop` to `stopLoop`.
    virtual void play_loop() {}
    // As soon as the scene is left for good: it stops its loops, touches and ads. This also comes to a scene that is
    // waiting, and to one that is left before its `_start`.
    virtual void _remove() {}
    // After `_remove`, once the curtain has closed.
    virtual void _delete() {}
    // Another scene is pushed over this one.
    virtual void _taiki() {}
    // The curtain opens on this scene again after it has waited.
    virtual void _fukki() {}
    // The application goes to the background, and comes back to the same scene.
    virtual void _chudan() {}
    virtual void _active() {}

protected:
    void startLoop();
    void stopLoop() { loop_.disconnect(); }

private:
    engine::Connection loop_;
};

}  // namespace velmora
