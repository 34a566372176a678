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

        bool operator==(const Line&) const = default;
    };

    std::vector<Line> lines;

protected:
    bool isInView(const Projection& /*projection*/) override { return true; }
    void paint(DrawList& list, const DrawState& state, const Projection& projection) const override;

private:
    // The lines as they were last cut into triangles, and what decided where: lines that stay where they are, as
    // orbits under a camera at rest do, are not projected again.
    struct Painted {
        std::vector<Line> lines;
        glm::dmat4 toCamera{0};
        double scale = 0;
        double nearPlane = 0;
        Rect screen;
        double density = 0;
        Mesh mesh;

        bool isOf(const std::vector<Line>& others, const Projection& projection, double otherDensity) const;
    };
    static Mesh meshOf(const std::vector<Line>& lines, const Projection& projection, double density);
    mutable Painted painted_;
};

}  // namespace engine
