#pragma once

#include "engine/Geometry.h"

// The paths on which walkers go round a planet, as offsets from its centre. Each is a table with a point for every
// whole degree, so moving a walker takes no trigonometry.
namespace velmora {

engine::Point getPositionByRotation(int angle);
// Gemini's upper twin is 1 and the lower 2.
engine::Point getTwinsPositionByRotation(int angle, int twinsNo);
// Along the black hole's ring, which rises to the right.
engine::Point getBlackholePositionByRotation(int angle);

}  // namespace velmora
