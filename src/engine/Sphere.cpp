/*
 * Projects the ball's origin and radius to a screen rectangle, which serves both the view test and
 * the painted disc.
 */
#include "engine/Sphere.h"

#include "engine/Shape.h"

namespace engine {

bool Sphere::isInView(const Projection& projection)
{
    // Depth is tested at the centre alone, so a ball that straddles the near or far plane is kept
    // or dropped whole.
    const double distance = projection.inCamera({}).z;
    return distance >= projection.camera.nearPlane && distance <= projection.camera.farPlane &&
           projection.screen.intersects(onScreen(projection));
}

void Sphere::paint(DrawList& list, const DrawState& state, const Projection& projection) const
{
    const auto disc = make<Shape>();
    disc->fill(ellipseOutline(onScreen(projection)), color);
    disc->draw(list, state);
}

Rect Sphere::onScreen(const Projection& projection) const
{
    const Vector3 origin = projection.inCamera({});
    const Point centre = projection.onScreen(origin);
    const Point half = Point{scaleX, scaleY} * (radius * projection.scaleAt(origin.z));
    return {centre.x - half.x, centre.y - half.y, 2 * half.x, 2 * half.y};
}

}  // namespace engine
