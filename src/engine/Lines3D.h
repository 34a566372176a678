#pragma once

#include "engine/Object3D.h"

namespace engine {

// A set of straight or curved lines in space. They keep their width at any depth and are cut at the near plane.
class Lines3D : public Object3D {
public:
    struct Line {
        Vector3 from{};
        Vector3 to{};
        Color color;
        double width = 1;
        // A curved line passes through this point half way.
        std::optional<Vector3> through = std::nullopt;
    };

    std::vector<Line> lines;

protected:
    bool isInView(const Projection& /*projection*/) override { return true; }
    void paint(DrawList& list, const DrawState& state, const Projection& projection) const override;
};

}  // namespace engine
