#pragma once

#include "engine/Viewport.h"

#include <stdexcept>

namespace velmora {

// The viewport of the overview and of every galaxy world. It covers the stage with its margins, and from its camera's
// resting place a plane at z 0 appears at its own size.
class GalaxyViewport : public engine::Viewport {
public:
    static constexpr double kZoom = 50;
    static constexpr double kFocus = 30;
    static constexpr engine::Vector3 kRestingPlace{0, 0, -kZoom* kFocus};

    explicit GalaxyViewport(double farPlane)
    {
        camera.position = kRestingPlace;
        camera.zoom = kZoom;
        camera.focus = kFocus;
        camera.farPlane = farPlane;
    }

    // Puts the object that carries a galaxy's planets into the scene.
    engine::Object3D& world_init(const std::shared_ptr<engine::Object3D>& myWorld)
    {
        if (!myWorld)
            throw std::logic_error{"myWorldを生成してから呼んで"};
        scene().addChild(myWorld);
        return *myWorld;
    }
};

}  // namespace velmora
