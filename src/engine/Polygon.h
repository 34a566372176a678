#pragma once

#include "engine/Geometry.h"

#include <cstdint>
#include <span>
#include <vector>

// Plane geometry for shapes, lines and picking.
namespace engine {

// Positive when the corners run clockwise on the stage.
double signedArea(std::span<const Point> polygon);
bool polygonContains(std::span<const Point> polygon, Point point);
// Three corner indices for each triangle of a clockwise polygon that does not cross itself.
std::vector<std::uint32_t> triangulate(std::span<const Point> polygon);
// For each point, the offset that moves both of its edges one unit to their left: outwards on a clockwise polygon.
std::vector<Point> mitreOffsets(std::span<const Point> points, bool closed);

}  // namespace engine
