#pragma once

#include "engine/Object3D.h"

#include <array>

namespace engine {

class DisplayObject;

// What a plane shows. Several planes may share one material.
class Material {
public:
    virtual ~Material() = default;
    // Draws for a plane of that size, centred on the origin, y down; `warp` takes such a point to the screen.
    virtual void paint(DrawList& list, const DrawState& state, Point size, const std::function<Point(Point)>& warp) = 0;
};

// Shows a clip unit for unit, its origin at the plane's centre. The clip's own place, scale and visibility play no
// part.
class ClipMaterial : public Material {
public:
    enum class Kind { Still, Animated };

    explicit ClipMaterial(DisplayObject& clip, Kind kind = Kind::Still);

    // A still material shows the clip as it was when the material was made or last redrawn.
    void redraw();
    // The clip's size at that moment.
    Point size() const { return size_; }

    void paint(DrawList& list, const DrawState& state, Point size, const std::function<Point(Point)>& warp) override;

private:
    void record();

    std::shared_ptr<DisplayObject> clip_;
    Kind kind_;
    DrawList recording_;
    Point size_{};
};

// A picture stretched over the plane and multiplied by a colour; without a picture, that flat colour.
class BitmapMaterial : public Material {
public:
    explicit BitmapMaterial(Picture picture, Color color = {}) : picture(std::move(picture)), color(color) {}

    Picture picture;
    Color color;

    void paint(DrawList& list, const DrawState& state, Point size, const std::function<Point(Point)>& warp) override;

private:
    Mesh quad_;
};

// A flat rectangle centred on its origin, facing the camera's side of z.
class Plane : public Object3D {
public:
    Plane(std::shared_ptr<Material> material, Point size) : material(std::move(material)), size(size) {}

    std::shared_ptr<Material> material;
    Point size;
    bool doubleSided = false;
    bool takesTaps = false;
    // For a plane that shows a round body with nothing around it. Beyond this radius it takes only the taps that no
    // other plane has a better claim to.
    std::optional<double> discRadius;
    // A press and a release on this plane.
    Signal<> onTap;

    // Whether it covered that point, from the viewport's centre, at its last render.
    bool coversScreenPoint(Point point) const;
    // How far a point that it covers lies outside its disc, on the screen; 0 on the disc, or if it has none.
    double distanceFromDisc(Point point) const;

protected:
    bool isInView(const Projection& projection) override;
    void paint(DrawList& list, const DrawState& state, const Projection& projection) const override;

private:
    std::array<Point, 4> corners_{};
};

}  // namespace engine
