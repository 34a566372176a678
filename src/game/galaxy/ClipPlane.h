#pragma once

#include "engine/DisplayObject.h"
#include "engine/Plane.h"

namespace velmora {

// A plane that shows a clip at the clip's own place, scale and turn, mirrored for the y axis of 3D, which points up.
class ClipPlane : public engine::Plane {
public:
    using Kind = engine::ClipMaterial::Kind;

    // Throws for a clip with nothing drawn in it.
    explicit ClipPlane(engine::DisplayObject& clip, Kind kind = Kind::Still);
    // For planes that share one material.
    explicit ClipPlane(const std::shared_ptr<engine::ClipMaterial>& shared);

    // A still plane shows its clip as it was when the plane was made or last redrawn.
    void redraw() { clipMaterial_.redraw(); }

private:
    engine::ClipMaterial& clipMaterial_;
};

}  // namespace velmora
