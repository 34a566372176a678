/*
 * Draws a 3D scene into a recording and replays that in the 2D display tree. Each render walks the
 * scene from its root, turns every visible object's place into camera space, sorts what is in view
 * and records it from back to front. Painting replays the last recording, and touches search the
 * planes noted in that same render, so objects added or moved show only after the next one.
 */
#include "engine/Viewport.h"

#include "engine/Plane.h"
#include "engine/Runtime.h"

#include <glm/ext/matrix_transform.hpp>

#include <algorithm>

namespace engine {
namespace {

glm::dmat4 worldToCamera(const Camera& camera)
{
    // A target equal to the position gives no direction to look in, so the camera then only shifts
    // the world. From z -500, a point at the origin lies at depth 500.
    if (camera.lookAt && *camera.lookAt != camera.position)
        return glm::lookAtLH(camera.position, *camera.lookAt, Vector3{0, 1, 0});
    return glm::translate(glm::dmat4{1}, -camera.position);
}

}  // namespace

Viewport::Viewport(const Rect& area)
    : size_(area.width, area.height), touches_(onPointer.connect([this](const PointerEvent& event) { touched(event); }))
{
    setPosition({area.x, area.y});
}

void Viewport::render()
{
    drawables_.clear();
    project(*scene_, worldToCamera(camera), 1);
    // Lower layers come first and, within a layer, greater depths: 300 is drawn before 100. The
    // sort is stable, so at equal depth a parent stays behind its children.
    std::ranges::stable_sort(drawables_, {}, [](const Drawable& drawable) {
        return std::pair{drawable.object->layerIndex, -drawable.object->depth_.value_or(0)};
    });

    recording_.clear();
    recording_.density = runtime().density;
    planes_.clear();
    for (const auto& drawable : drawables_) {
        // A fully transparent object is not recorded, but a plane among them is still noted and
        // can take taps.
        if (drawable.alpha > 0)
            record(drawable);
        if (const auto plane = std::dynamic_pointer_cast<Plane>(drawable.object->shared_from_this()))
            planes_.push_back(plane);
    }
}

void Viewport::record(const Drawable& drawable)
{
    const Object3D& object = *drawable.object;
    const Projection own = projection(drawable.toCamera);
    const DrawState state{.matrix = {}, .color = {}, .alpha = static_cast<float>(drawable.alpha)};
    if (object.filters.empty()) {
        object.paint(recording_, state, own);
        return;
    }
    // The object is painted into a list of its own, and its opacity is applied once to the
    // filtered result.
    DrawList content;
    content.density = recording_.density;
    content.visibleArea = own.screen;
    object.paint(content, {}, own);
    recording_.addFiltered(std::move(content), object.filters, state);
}

Projection Viewport::projection(const glm::dmat4& toCamera) const
{
    // The origin is the middle of the view: a size of 800 by 600 starts at -400, -300. Both paint
    // and planeAt allow for this by the centre of the box.
    return {camera, {-size_.x / 2, -size_.y / 2, size_.x, size_.y}, toCamera};
}

void Viewport::project(Object3D& object, const glm::dmat4& parentToCamera, double parentAlpha)
{
    // Hides the whole subtree, since the children are not visited.
    if (!object.visible)
        return;

    const Projection own = projection(parentToCamera * object.matrix());
    const Vector3 origin = own.inCamera({});
    const double opacity = parentAlpha * object.alpha;
    object.depth_ = origin.z;
    // A point nearer than the near plane has no usable projection, so the object keeps its earlier
    // screen position.
    if (origin.z >= camera.nearPlane)
        object.screenPosition_ = own.onScreen(origin);
    object.culled_ = !object.isInView(own);
    if (!object.culled_)
        drawables_.push_back({&object, own.toCamera, opacity});

    // Children are visited even if their parent is culled, as they may be in view themselves.
    // Opacity multiplies on the way down: 0.5 within 0.5 gives 0.25.
    for (const auto& child : object.children_)
        project(*child, own.toCamera, opacity);
}

void Viewport::paint(DrawList& list, const DrawState& state) const
{
    DrawState centred = state;
    centred.matrix = state.matrix * Matrix::translation(box().centre());
    list.addList(recording_, centred);
}

// The topmost plane that shows something there; failing that, the one whose disc is nearest.
std::shared_ptr<Plane> Viewport::planeAt(Point local) const
{
    const Point point = local - box().centre();
    std::shared_ptr<Plane> best;
    for (auto drawn = planes_.rbegin(); drawn != planes_.rend(); ++drawn) {
        auto plane = drawn->lock();
        if (!plane || !plane->visible || !plane->takesTaps || !plane->coversScreenPoint(point))
            continue;
        // The search runs from front to back and the comparison is strict, so at equal distance
        // the plane in front wins.
        if (!best || plane->distanceFromDisc(point) < best->distanceFromDisc(point))
            best = std::move(plane);
    }
    return best;
}

void Viewport::touched(const PointerEvent& event)
{
    if (event.kind == Pointer::Press) {
        pressed_ = planeAt(fromStage(event.position));
    } else if (event.kind == Pointer::RollOut) {
        pressed_.reset();
    } else if (event.kind == Pointer::Release) {
        // A tap needs press and release on the same plane, with no roll-out between. The local
        // pointer keeps the plane alive while its listeners run.
        const auto plane = planeAt(fromStage(event.position));
        if (plane && plane == std::exchange(pressed_, {}).lock())
            plane->onTap.emit();
    }
}

}  // namespace engine
