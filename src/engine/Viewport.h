#pragma once

#include "engine/DisplayObject.h"
#include "engine/Object3D.h"

namespace engine {

class Plane;

// A window from the display tree into a 3D scene. It shows what its camera saw at the last `render`, and takes touches
// only where that showed a plane that takes taps.
class Viewport : public Box {
public:
    explicit Viewport(const Rect& area = kStageWithMargins);

    Camera camera;

    Object3D& scene() { return *scene_; }
    // Projects every object that is not hidden and records the picture.
    void render();
    // Where screen positions count from, in the parent's space.
    Point centre() const { return matrix() * box().centre(); }

protected:
    Point boxSize() const override { return size_; }
    void paint(DrawList& list, const DrawState& state) const override;
    bool covers(Point local) const override { return planeAt(local) != nullptr; }

private:
    struct Drawable {
        Object3D* object;
        glm::dmat4 toCamera;
        double alpha;
    };

    Projection projection(const glm::dmat4& toCamera) const;
    void project(Object3D& object, const glm::dmat4& parentToCamera, double parentAlpha);
    void record(const Drawable& drawable);
    std::shared_ptr<Plane> planeAt(Point local) const;
    void touched(const PointerEvent& event);

    Point size_;
    std::shared_ptr<Object3D> scene_ = std::make_shared<Object3D>();
    std::vector<Drawable> drawables_;
    DrawList recording_;
    std::vector<std::weak_ptr<Plane>> planes_;  // as drawn, from back to front
    std::weak_ptr<Plane> pressed_;
    Connection touches_;
};

}  // namespace engine
