/*
 * Draws 3D lines and curves as flat strokes. Each line is cut into pieces, moved into camera
 * space, clipped at the near plane and projected; the strokes of those on the screen form one
 * mesh. paint keeps that mesh with the inputs it was made from and rebuilds it only when one of
 * them differs.
 */
#include "engine/Lines3D.h"

#include "engine/Shape.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A curve is cut into pieces of about this length on the screen.
constexpr double kPieceLength = 40;
constexpr int kMostPieces = 16;

Vector3 pointOn(const Lines3D::Line& line, double t)
{
    const Vector3 straight = line.from + (line.to - line.from) * t;
    // The bend is a parabola that is 0 at both ends and 1 at t = 0.5, where the curve meets
    // `through` exactly; at t = 0.25 it has 0.75 of the full offset.
    return line.through ? straight + (*line.through - (line.from + line.to) / 2.0) * (4 * t * (1 - t)) : straight;
}

int piecesOf(const Lines3D::Line& line, const Projection& projection)
{
    if (!line.through)
        return 1;
    const Vector3 from = projection.inCamera(line.from);
    const Vector3 to = projection.inCamera(line.to);
    // An end behind the near plane has no usable screen position to measure from, so the finest
    // cut is taken.
    if (std::min(from.z, to.z) < projection.camera.nearPlane)
        return kMostPieces;
    const Point chord = projection.onScreen(to) - projection.onScreen(from);
    // A chord of 100 units gives 2 pieces, 400 gives 10, and 640 or more gives 16.
    return static_cast<int>(std::clamp(std::hypot(chord.x, chord.y) / kPieceLength, 2.0, double{kMostPieces}));
}

// The screen points of the line's part in front of the near plane.
void projectLine(const Lines3D::Line& line, const Projection& projection, std::vector<Point>& points)
{
    const double nearPlane = projection.camera.nearPlane;
    const int pieces = piecesOf(line, projection);
    points.clear();
    Vector3 previous{};
    for (int i = 0; i <= pieces; ++i) {
        const Vector3 point = projection.inCamera(pointOn(line, static_cast<double>(i) / pieces));
        // The piece crosses the near plane, so the crossing point is added. With the plane at 10
        // and depths 4 and 16 it lies halfway; the depths cannot be equal here, so the division
        // holds.
        if (i > 0 && (previous.z < nearPlane) != (point.z < nearPlane))
            points.push_back(projection.onScreen(previous + (point - previous) *
                                                                ((nearPlane - previous.z) / (point.z - previous.z))));
        if (point.z >= nearPlane)
            points.push_back(projection.onScreen(point));
        previous = point;
    }
}

}  // namespace

bool Lines3D::Painted::isOf(const std::vector<Line>& others, const Projection& projection, double otherDensity) const
{
    // Whatever meshOf reads from its arguments must be compared here, or a stale mesh would be
    // drawn. The draw state is not among it, since addMesh applies that afterwards.
    return density == otherDensity && toCamera == projection.toCamera && scale == projection.scaleAt(1) &&
           nearPlane == projection.camera.nearPlane && screen == projection.screen && lines == others;
}

void Lines3D::paint(DrawList& list, const DrawState& state, const Projection& projection) const
{
    if (!painted_.isOf(lines, projection, list.density)) {
        painted_ = {.lines = lines,
                    .toCamera = projection.toCamera,
                    .scale = projection.scaleAt(1),
                    .nearPlane = projection.camera.nearPlane,
                    .screen = projection.screen,
                    .density = list.density,
                    .mesh = meshOf(lines, projection, list.density)};
    }
    list.addMesh(painted_.mesh, state);
}

Mesh Lines3D::meshOf(const std::vector<Line>& lines, const Projection& projection, double density)
{
    Mesh mesh;
    std::vector<Point> points;
    for (const auto& line : lines) {
        projectLine(line, projection, points);
        Bounds bounds;
        for (const Point point : points)
            bounds.add(point);
        if (projection.screen.intersects(bounds.rect()))
            addStroke(mesh, points, false, line.width, line.color, 1 / density);
    }
    return mesh;
}

}  // namespace engine
