/*
 * Draws flat rectangles in space and tells which screen points they cover. Testing a plane for
 * view also projects its corners and stores them; the facing test and the hit tests read those, so
 * the view test has to come first in a render. Materials lay out their content flat and are given
 * a function that takes each point to the screen.
 */
#include "engine/Plane.h"

#include "engine/DisplayObject.h"
#include "engine/Polygon.h"
#include "engine/Runtime.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace engine {

ClipMaterial::ClipMaterial(DisplayObject& clip, Kind kind) : clip_(clip.shared_from_this()), kind_(kind)
{
    redraw();
}

void ClipMaterial::redraw()
{
    const Rect bounds = clip_->localBounds();
    size_ = {bounds.width, bounds.height};
    record();
}

void ClipMaterial::record()
{
    recording_.clear();
    recording_.density = runtime().density;
    clip_->drawContent(recording_, {});
}

void ClipMaterial::paint(DrawList& list, const DrawState& state, Point /*size*/,
                         const std::function<Point(Point)>& warp)
{
    // A still clip replays its last recording.
    if (kind_ == Kind::Animated)
        record();
    list.addList(recording_, state, warp);
}

void BitmapMaterial::paint(DrawList& list, const DrawState& state, Point size, const std::function<Point(Point)>& warp)
{
    quad_.picture = picture;
    quad_.vertices.clear();
    quad_.indices.clear();
    quad_.addQuad({-size.x / 2, -size.y / 2, size.x, size.y}, {0, 0, 1, 1}, color);
    for (auto& vertex : quad_.vertices)
        vertex.position = warp(vertex.position);
    list.addMesh(quad_, state);
}

bool Plane::coversScreenPoint(Point point) const
{
    // A failed view test can leave the corners partly updated, so they count only while the plane
    // is not culled.
    return !isCulled() && polygonContains(corners_, point);
}

double Plane::distanceFromDisc(Point point) const
{
    if (!discRadius)
        return 0;
    // The top edge gives the scale: 200 units shown 100 wide turn a radius of 80 into 40.
    const double shownScale = glm::distance(corners_[0], corners_[1]) / size.x;
    return std::max(0.0, glm::distance(point, screenPosition()) - *discRadius * shownScale);
}

bool Plane::isInView(const Projection& projection)
{
    const Point half = size / 2.0;
    // These run clockwise on the screen when seen from the front, so a negative area in paint
    // means the back is showing.
    const std::array<Vector3, 4> local{
        {{-half.x, half.y, 0}, {half.x, half.y, 0}, {half.x, -half.y, 0}, {-half.x, -half.y, 0}}};
    Bounds bounds;
    for (std::size_t i = 0; i < local.size(); ++i) {
        const Vector3 corner = projection.inCamera(local[i]);
        if (corner.z < projection.camera.nearPlane)
            return false;
        corners_[i] = projection.onScreen(corner);
        bounds.add(corners_[i]);
    }
    return projection.inCamera({}).z <= projection.camera.farPlane && projection.screen.intersects(bounds.rect());
}

void Plane::paint(DrawList& list, const DrawState& state, const Projection& projection) const
{
    if (!material || (!doubleSided && signedArea(corners_) < 0))
        return;
    material->paint(list, state, size, [&projection](Point flat) {
        // A clip may reach beyond its plane, and so beyond the near plane.
        Vector3 point = projection.inCamera({flat.x, -flat.y, 0});
        // Without this a depth near zero would blow up the scale, and a negative one would mirror
        // the point.
        point.z = std::max(point.z, projection.camera.nearPlane);
        return projection.onScreen(point);
    });
}

}  // namespace engine
