#pragma once

#include "engine/Animatable.h"
#include "engine/DrawList.h"
#include "engine/Signal.h"

#include <glm/mat4x4.hpp>

namespace engine {

// A perspective camera. In 3D y points up, and the camera looks along +z unless it has a point to look at.
struct Camera {
    Vector3 position{0, 0, -1000};
    std::optional<Vector3> lookAt;
    // A point at depth d is scaled by zoom × focus / d.
    double zoom = 40;
    double focus = 10;
    double nearPlane = 10;
    double farPlane = 5000;
};

// How one object's own space reaches the screen during a render. Screen points count from the viewport's centre, y
// down.
struct Projection {
    const Camera& camera;
    Rect screen;
    glm::dmat4 toCamera;

    Vector3 inCamera(Vector3 local) const;
    double scaleAt(double depth) const { return camera.zoom * camera.focus / depth; }
    Point onScreen(Vector3 cameraPoint) const;
};

// A node of a 3D scene: it has a place in its parent and owns its children. Hiding it hides them too.
class Object3D : public Animatable, public std::enable_shared_from_this<Object3D> {
public:
    ~Object3D() override;

    std::string name;
    double x = 0;
    double y = 0;
    double z = 0;
    double rotationX = 0;  // degrees; a negative one raises the far side
    double rotationY = 0;
    double rotationZ = 0;
    double scaleX = 1;
    double scaleY = 1;
    double alpha = 1;
    bool visible = true;
    // Objects are drawn by ascending index, wherever they hang; within one index from far to near.
    int layerIndex = 0;
    // For its own drawing, not its children's. Their sizes are in screen units at any depth.
    std::vector<Filter> filters;

    Vector3 position() const { return {x, y, z}; }
    void setPosition(Vector3 position);
    void setScale(double scale) { scaleX = scaleY = scale; }

    void addChild(std::shared_ptr<Object3D> child);
    // Makes a child. The reference holds while the child stays here.
    template <class T, class... Args>
    T& add(Args&&... args)
    {
        const auto child = std::make_shared<T>(std::forward<Args>(args)...);
        addChild(child);
        return *child;
    }
    void removeFromParent();
    Object3D* parent() const { return parent_; }
    const std::vector<std::shared_ptr<Object3D>>& children() const { return children_; }

    // As of the last render in which it was not hidden. Its origin on the screen, from the viewport's centre, y down:
    Point screenPosition() const { return screenPosition_; }
    // its origin's distance in front of the camera, none before the first such render:
    std::optional<double> depth() const { return depth_; }
    // and whether it lay out of view.
    bool isCulled() const { return culled_; }

    double get(Property property) const override;
    void set(Property property, double value) override;

protected:
    friend class Viewport;

    virtual bool isInView(const Projection& projection);
    virtual void paint(DrawList& /*list*/, const DrawState& /*state*/, const Projection& /*projection*/) const {}

private:
    glm::dmat4 matrix() const;

    Object3D* parent_ = nullptr;
    std::vector<std::shared_ptr<Object3D>> children_;
    Point screenPosition_{};
    std::optional<double> depth_;
    bool culled_ = false;
};

}  // namespace engine
