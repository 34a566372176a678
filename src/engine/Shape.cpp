#include "engine/Shape.h"

#include "engine/Polygon.h"
#include "engine/Runtime.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <list>
#include <map>
#include <tuple>

namespace engine {
namespace {

// A small shape of many triangles that stays where it is costs less as one picture: the driver spends about as long on
// a triangle as the rasteriser on a few hundred pixels of a picture.
constexpr std::size_t kFewestTrianglesForAPicture = 48;
constexpr double kMostPixelsForATriangle = 400;

// Making such a picture waits for the renderer, so a frame makes only a few.
bool mayMakeAStill()
{
    constexpr int kMostStillsAFrame = 2;
    static std::weak_ptr<int> frame;
    static int made = 0;
    if (frame.expired()) {
        auto token = std::make_shared<int>();
        frame = token;
        runtime().keepUntilFrameEnds(std::move(token));
        made = 0;
    }
    return made++ < kMostStillsAFrame;
}

// A shape that moves and stops again often meets the picture of one alike that has just left the screen, as a row of
// a list that scrolls by a row does, so the last few pictures met stay a while.
Picture keptAWhile(Picture picture)
{
    constexpr std::size_t kMostKept = 8;
    static std::deque<Picture> kept;
    std::erase(kept, picture);
    kept.push_front(picture);
    if (kept.size() > kMostKept)
        kept.pop_back();
    return picture;
}

// Clear, ink and clear, for a line too thin for a solid core; its middle texel is plain ink.
constexpr double kTentEdge = 1.0 / 6;
constexpr Point kTentMiddle{0.5, 0.5};

const Picture& tentPicture()
{
    static const Picture tent = [] {
        Pixels pixels{3, 1};
        std::fill_n(pixels.at(1, 0), Pixels::kChannels, UINT8_MAX);
        return makePicture(std::move(pixels));
    }();
    return tent;
}

// Symbols draw the same outlines again each time a clip is made, and cutting one into triangles takes long. The outline
// unused for longest is forgotten first, one at a time: a wave makes new outlines in every frame, and forgetting them
// all at once took the frame half a millisecond.
std::vector<std::uint32_t> trianglesOf(const Outline& outline)
{
    constexpr std::size_t kMostRemembered = 1024;
    const auto before = [](const Outline& a, const Outline& b) {
        return std::ranges::lexicographical_compare(
            a, b, [](Point p, Point q) { return std::tie(p.x, p.y) < std::tie(q.x, q.y); });
    };
    struct Cut {
        std::vector<std::uint32_t> triangles;
        std::list<const Outline*>::iterator age;
    };
    static std::map<Outline, Cut, decltype(before)> cuts{before};
    static std::list<const Outline*> byAge;  // the least recently used first
    if (const auto found = cuts.find(outline); found != cuts.end()) {
        byAge.splice(byAge.end(), byAge, found->second.age);
        return found->second.triangles;
    }
    if (cuts.size() >= kMostRemembered) {
        cuts.erase(cuts.find(*byAge.front()));
        byAge.pop_front();
    }
    const auto placed = cuts.emplace(outline, Cut{triangulate(outline), {}}).first;
    placed->second.age = byAge.insert(byAge.end(), &placed->first);
    return placed->second.triangles;
}

// Appends the points of an elliptic arc that runs clockwise over a quarter turn.
void addQuarter(Outline& outline, Point centre, Point radius, double startDegrees)
{
    const int steps = static_cast<int>(std::ceil(1.5 * std::sqrt(std::max(radius.x, radius.y)))) + 1;
    for (int step = 0; step <= steps; ++step) {
        const double angle = radians(startDegrees + 90.0 * step / steps);
        outline.push_back(centre + radius * Point{std::cos(angle), std::sin(angle)});
    }
}

Outline roundedOutline(const Rect& rect, Point radius)
{
    Outline outline;
    addQuarter(outline, {rect.x + radius.x, rect.y + radius.y}, radius, 180);
    addQuarter(outline, {rect.right() - radius.x, rect.y + radius.y}, radius, 270);
    addQuarter(outline, {rect.right() - radius.x, rect.bottom() - radius.y}, radius, 0);
    addQuarter(outline, {rect.x + radius.x, rect.bottom() - radius.y}, radius, 90);
    return outline;
}

void dropRepeatedPoints(std::vector<Point>& points)
{
    const auto same = [](Point a, Point b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) < 1e-6; };
    points.erase(std::unique(points.begin(), points.end(), same), points.end());
    if (points.size() > 2 && same(points.front(), points.back()))
        points.pop_back();
}

Color faded(Color color, double share)
{
    color.a *= static_cast<float>(share);
    return color;
}

Color colorAt(const std::vector<Gradient::Stop>& stops, double position)
{
    const auto next = std::ranges::lower_bound(stops, position, {}, &Gradient::Stop::position);
    if (next == stops.begin() || next == stops.end())
        return next == stops.begin() ? stops.front().color : stops.back().color;
    const auto& [from, a] = *std::prev(next);
    const auto& [to, b] = *next;
    const auto t = static_cast<float>((position - from) / (to - from));
    return {std::lerp(a.r, b.r, t), std::lerp(a.g, b.g, t), std::lerp(a.b, b.b, t), std::lerp(a.a, b.a, t)};
}

// One copy of an outline, moved sideways. Neighbouring rails are joined by triangles, which blend their colours.
struct Rail {
    double offset;
    Color color;
};

void addRails(Mesh& mesh, std::span<const Point> points, bool closed, std::initializer_list<Rail> rails)
{
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    const auto count = static_cast<std::uint32_t>(points.size());
    if (count == 0)
        return;
    const auto offsets = mitreOffsets(points, closed);
    for (const auto& rail : rails) {
        for (std::uint32_t i = 0; i < count; ++i)
            mesh.vertices.push_back({points[i] + offsets[i] * rail.offset, {}, rail.color});
    }
    for (std::uint32_t rail = 0; rail + 1 < rails.size(); ++rail) {
        for (std::uint32_t i = 0; i < (closed ? count : count - 1); ++i) {
            const std::uint32_t a = first + rail * count + i;
            const std::uint32_t b = first + rail * count + (i + 1) % count;
            mesh.indices.insert(mesh.indices.end(), {a, b, b + count, a, b + count, a + count});
        }
    }
}

}  // namespace

Outline rectOutline(const Rect& rect, double cornerRadius)
{
    if (cornerRadius <= 0)
        return {{rect.x, rect.y}, {rect.right(), rect.y}, {rect.right(), rect.bottom()}, {rect.x, rect.bottom()}};
    return roundedOutline(rect, Point{std::min({cornerRadius, rect.width / 2, rect.height / 2})});
}

Outline ellipseOutline(const Rect& rect)
{
    return roundedOutline(rect, {rect.width / 2, rect.height / 2});
}

Gradient::Gradient(Kind kind, const std::vector<Stop>& stops)
{
    // Symbols use a handful of gradients many times over, and a picture never changes, so each is made once.
    using Key = std::pair<Kind, std::vector<std::array<double, 5>>>;
    static std::map<Key, Picture> made;
    Key key{kind, {}};
    for (const auto& [position, color] : stops)
        key.second.push_back({position, color.r, color.g, color.b, color.a});
    auto& picture = made[std::move(key)];
    if (!picture)
        picture = paint(kind, stops);
    picture_ = picture;
}

Picture Gradient::paint(Kind kind, const std::vector<Stop>& stops)
{
    constexpr int kSteps = 64;
    Pixels pixels{kSteps, kind == Kind::Linear ? 1 : kSteps};
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            const Point place = Point{x, y} / (kSteps - 1.0);
            const Color color =
                colorAt(stops, kind == Kind::Linear ? place.x : 2 * std::hypot(place.x - 0.5, place.y - 0.5));
            auto* channel = pixels.at(x, y);
            for (const float value : {color.r, color.g, color.b, 1.0F})
                *channel++ = static_cast<std::uint8_t>(std::lround(value * color.a * 255));
        }
    }
    return makePicture(std::move(pixels), 1, true);
}

Matrix Gradient::boxMatrix(const Rect& box, double degrees)
{
    return Matrix::translation(box.centre()) * Matrix::scaling(box.width, box.height) * Matrix::rotation(degrees) *
           Matrix::translation({-0.5, -0.5});
}

void addStroke(Mesh& mesh, std::span<const Point> points, bool closed, double width, Color color, double pixel)
{
    if (points.size() < 2)
        return;
    const auto first = mesh.vertices.size();
    if (width <= 2 * pixel) {
        // Too thin for a solid core: a tent that carries the same amount of ink. Its rise and fall lie in a picture,
        // which a rail on each side reads between its texels' centres, and so it takes half the triangles of three
        // rails of colour.
        const double reach = std::max(width, pixel);
        if (!mesh.picture) {
            for (auto& vertex : mesh.vertices)
                vertex.uv = kTentMiddle;
            mesh.picture = tentPicture();
        }
        const auto ink = faded(color, width / reach);
        addRails(mesh, points, closed, {{-reach, ink}, {reach, ink}});
        const auto count = (mesh.vertices.size() - first) / 2;
        for (std::size_t i = first; i < mesh.vertices.size(); ++i)
            mesh.vertices[i].uv = {i - first < count ? kTentEdge : 1 - kTentEdge, kTentMiddle.y};
        return;
    }
    const double core = (width - pixel) / 2;
    const Color clear = faded(color, 0);
    addRails(mesh, points, closed, {{-core - pixel, clear}, {-core, color}, {core, color}, {core + pixel, clear}});
    if (mesh.picture == tentPicture()) {
        for (std::size_t i = first; i < mesh.vertices.size(); ++i)
            mesh.vertices[i].uv = kTentMiddle;
    }
}

void Shape::clear()
{
    parts_.clear();
    forgetStill();
}

// A shape that changes is drawn again as triangles until it has stayed as it is.
void Shape::forgetStill() const
{
    still_ = {};
}

void Shape::fill(Outline outline, Color fillColor)
{
    forgetStill();
    dropRepeatedPoints(outline);
    const double area = signedArea(outline);
    if (area < 0)
        std::ranges::reverse(outline);
    auto triangles = area == 0 ? std::vector<std::uint32_t>{} : trianglesOf(outline);
    parts_.push_back({.points = std::move(outline), .color = fillColor, .triangles = std::move(triangles)});
}

void Shape::fill(Outline outline, const Gradient& gradient, const Matrix& placement)
{
    fill(std::move(outline), Color{});
    parts_.back().gradient = gradient.picture();
    parts_.back().toGradient = placement.inverse();
}

void Shape::stroke(std::vector<Point> points, bool closed, double width, Color lineColor)
{
    forgetStill();
    dropRepeatedPoints(points);
    parts_.push_back({.points = std::move(points), .color = lineColor, .lineWidth = width, .closed = closed});
}

void Shape::measure(const Matrix& matrix, Bounds& bounds) const
{
    for (const auto& part : parts_) {
        for (const Point point : part.points)
            bounds.add(matrix * point);
    }
}

void Shape::paint(DrawList& list, const DrawState& state) const
{
    constexpr double kPixelTolerance = 0.2;
    const Matrix& m = state.matrix;
    if (m.determinant() == 0)
        return;
    const double pixel = 1 / (list.density * std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d)));
    for (const auto& part : parts_) {
        if (part.color.a > 0 && std::abs(part.meshPixel - pixel) > kPixelTolerance * pixel)
            buildMesh(part, pixel);
    }
    if (const auto* still = stillPicture(list, state)) {
        list.addQuad(*still, still_.area, {{}, state.color, state.alpha, state.additive});
        return;
    }
    addVisibleParts(list, state);
}

void Shape::addVisibleParts(DrawList& list, const DrawState& state) const
{
    for (const auto& part : parts_) {
        if (part.color.a > 0)
            list.addMesh(part.mesh, state);
    }
}

const Picture* Shape::stillPicture(const DrawList& list, const DrawState& state) const
{
    if (still_.drawnAt != state.matrix || still_.density != list.density) {
        forgetStill();
        still_.drawnAt = state.matrix;
        still_.density = list.density;
        return nullptr;
    }
    // As one picture, the parts would blend with each other first, which shows where they overlap.
    if (state.alpha < 1 || state.additive || !(state.color == ColorTransform{}) || list.isMasking())
        return nullptr;
    if (!still_.picture && !still_.declined)
        still_.picture = makeStill(list.density, state.matrix);
    return still_.picture ? &still_.picture : nullptr;
}

Picture Shape::makeStill(double density, const Matrix& matrix) const
{
    std::size_t triangles = 0;
    Bounds bounds;
    for (const auto& part : parts_) {
        if (part.color.a <= 0)
            continue;
        triangles += part.mesh.indices.size() / 3;
        for (const auto& vertex : part.mesh.vertices)
            bounds.add(matrix * vertex.position);
    }
    still_.declined = true;
    if (triangles < kFewestTrianglesForAPicture)
        return nullptr;
    // The stage's origin lies on a pixel of the screen, so a picture on whole pixels shows pixel for pixel.
    const Rect drawn = bounds.rect();
    const auto left = std::floor(drawn.x * density);
    const auto top = std::floor(drawn.y * density);
    const auto width = static_cast<int>(std::ceil(drawn.right() * density) - left);
    const auto height = static_cast<int>(std::ceil(drawn.bottom() * density) - top);
    if (static_cast<double>(width) * height > kMostPixelsForATriangle * static_cast<double>(triangles))
        return nullptr;
    still_.declined = false;
    still_.area = {left / density, top / density, width / density, height / density};

    // Within a thousandth of a pixel, the grid is met alike.
    constexpr double kPhases = 1024;
    Likeness likeness{
        .parts = parts_,
        .linear = {matrix.a, matrix.b, matrix.c, matrix.d},
        .density = density,
        .phase = {std::lround((drawn.x * density - left) * kPhases), std::lround((drawn.y * density - top) * kPhases)},
        .size = {width, height}};
    for (auto& part : likeness.parts)
        part.mesh = {};
    auto& shown = stillsOnShow();
    std::erase_if(shown, [](const auto& still) { return still.second.expired(); });
    for (const auto& [other, picture] : shown) {
        if (likeness.isOf(other))
            return keptAWhile(picture.lock());
    }
    if (!mayMakeAStill())
        return nullptr;

    DrawList content;
    content.density = density;
    addVisibleParts(content, {matrix, {}});
    auto pixels = runtime().ports.graphics.render(content, still_.area, width, height);
    // A renderer that draws nothing leaves the triangles to be drawn.
    still_.declined = pixels.width != width || pixels.height != height;
    if (still_.declined)
        return nullptr;
    auto picture = makePicture(std::move(pixels), density);
    shown.emplace_back(std::move(likeness), picture);
    return keptAWhile(std::move(picture));
}

Shape::StillsOnShow& Shape::stillsOnShow()
{
    static StillsOnShow shown;
    return shown;
}

bool Shape::Likeness::isOf(const Likeness& other) const
{
    const auto drawAlike = [](const Part& one, const Part& another) {
        return one.points == another.points && one.color == another.color && one.lineWidth == another.lineWidth &&
               one.closed == another.closed && one.gradient == another.gradient &&
               one.toGradient == another.toGradient && one.triangles == another.triangles &&
               one.meshPixel == another.meshPixel;
    };
    return size == other.size && phase == other.phase && linear == other.linear && density == other.density &&
           std::ranges::equal(parts, other.parts, drawAlike);
}

void Shape::buildMesh(const Part& part, double pixel)
{
    part.meshPixel = pixel;
    part.mesh = {part.gradient, {}, part.triangles};
    if (part.lineWidth > 0)
        addStroke(part.mesh, part.points, part.closed, part.lineWidth, part.color, pixel);
    else if (!part.triangles.empty())
        addRails(part.mesh, part.points, true, {{-pixel / 2, part.color}, {pixel / 2, faded(part.color, 0)}});

    if (part.gradient) {
        for (auto& vertex : part.mesh.vertices)
            vertex.uv = part.toGradient * vertex.position;
    }
}

bool Shape::covers(Point local) const
{
    return std::ranges::any_of(
        parts_, [&](const Part& part) { return part.lineWidth == 0 && polygonContains(part.points, local); });
}

}  // namespace engine
