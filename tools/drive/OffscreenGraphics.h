#pragma once

#include "engine/Ports.h"

namespace host {
class Renderer;
}

namespace drive {

// The real renderer on an OpenGL ES context that needs no display. The context is made at the first drawing, for most
// runs never draw.
class OffscreenGraphics : public engine::Graphics {
public:
    OffscreenGraphics();
    ~OffscreenGraphics() override;

    // With its context current. Throws if there is no OpenGL ES 3.
    host::Renderer& renderer();
    // Draws as a window would, reads nothing back, and waits until the last pixel is done.
    void present(const engine::DrawList& list, int width, int height);

    engine::Pixels render(const engine::DrawList& list, const engine::Rect& area, int width, int height) override;
    engine::Bytes encodePng(const engine::Pixels& pixels) override;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace drive
