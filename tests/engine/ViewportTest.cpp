/*
 * Checks projection, culling, materials, taps and the spring camera of a viewport on the bare
 * stage. Objects go under the shared world node, so moving or turning that node moves them
 * together. Screen positions, depths and culling are worked out by render(), which therefore has
 * to run after a change and before anything is read or tapped. Expected numbers follow from the
 * scale of 1500 / depth that the fixture's camera sets up.
 */
#include "engine/Viewport.h"
#include "engine/Lines3D.h"
#include "engine/Plane.h"
#include "engine/Sphere.h"
#include "engine/SpringCamera.h"
#include "support/BareRuntime.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

struct Scene3D : testing::Test, velmora::test::BareRuntime {
    // Zoom 50 times focus 30 is 1500, the camera's distance from the origin, so an object at the
    // origin is drawn at its own size.
    Scene3D() { view.camera = {.position = {0, 0, -1500}, .lookAt = {}, .zoom = 50, .focus = 30}; }

    // The default material has no picture. The plane still has its 100 by 100 area, which is
    // enough for projection, culling and taps.
    Plane& addPlane(Vector3 position, std::shared_ptr<Material> material = std::make_shared<BitmapMaterial>(nullptr))
    {
        auto& plane = world.add<Plane>(std::move(material), Point{100, 100});
        plane.setPosition(position);
        return plane;
    }
    // Measures what reaches the draw list, in stage coordinates. Nothing drawn gives an empty
    // rectangle, which is how the sphere test recognises culling.
    Rect drawnBounds()
    {
        view.render();
        DrawList list;
        view.draw(list, {});
        Bounds bounds;
        for (const auto& vertex : list.vertices())
            bounds.add({vertex.x, vertex.y});
        return bounds.rect();
    }

    Viewport& view = runtime.stage().add<Viewport>();
    Object3D& world = view.scene().add<Object3D>();
};

TEST_F(Scene3D, ProjectsWithYUpAndRaisesTheFarSide)
{
    const Plane& plane = addPlane({100, 200, 1500});
    // There is no depth to report before the first render.
    EXPECT_FALSE(plane.depth());
    view.render();
    // Depth 3000 gives a scale of 1500 / 3000 = 0.5. The y of 200 becomes -100 because the world's
    // y points up and the screen's points down.
    EXPECT_EQ(plane.screenPosition(), (Point{50, -100}));
    EXPECT_EQ(plane.depth(), 3000);
    EXPECT_EQ(view.centre(), kStageCentre);

    const Plane& far = addPlane({0, 0, 1000});
    world.rotationX = -15;
    view.render();
    // The turn lifts the plane to y = 1000 sin 15° and brings it to z = 1000 cos 15°; the camera's
    // own 1500 is added to get the depth.
    const double depth = 1500 + 1000 * std::cos(radians(15));
    EXPECT_NEAR(far.screenPosition().y, -1000 * std::sin(radians(15)) * 1500 / depth, 1e-9);
}

TEST_F(Scene3D, CullsWhatLiesOutOfView)
{
    // The last two lie straight ahead and go for their depth alone: 5 units from the camera and
    // 5100 units from it.
    const std::vector<std::pair<Vector3, bool>> cases{
        {{460, 0, 0}, false}, {{480, 0, 0}, true}, {{0, 0, -1495}, true}, {{0, 0, 3600}, true}};
    for (const auto& [position, culled] : cases) {
        const Plane& plane = addPlane(position);
        view.render();
        EXPECT_EQ(plane.isCulled(), culled) << position.x << ' ' << position.z;
    }
}

TEST_F(Scene3D, CutsALineThatPassesTheCamera)
{
    // The line runs past the camera at z = -1500, where depth reaches zero and projection has no
    // answer. It has to be cut at the near plane, where its x of 1 appears as 1500 / nearPlane.
    world.add<Lines3D>().lines.push_back({.from = {1, 0, 0}, .to = {1, 0, -3000}, .color = {}});
    const Rect bounds = drawnBounds();
    EXPECT_NEAR(bounds.x, 320 + 1, 0.01);
    EXPECT_NEAR(bounds.right(), 320 + 1500 / view.camera.nearPlane, 0.01);
}

TEST_F(Scene3D, LinesFollowEveryChangeOfWhatPlacesThem)
{
    auto& lines = world.add<Lines3D>();
    lines.lines.push_back({.from = {-200, 0, 0}, .to = {200, 0, 0}, .color = {}, .width = 2, .through = {{0, 100, 0}}});
    const auto corners = [&] {
        view.render();
        DrawList list;
        view.draw(list, {});
        std::vector<Point> drawn;
        for (const auto& vertex : list.vertices())
            drawn.emplace_back(vertex.x, vertex.y);
        return drawn;
    };
    const Lines3D::Line another{.to = {0, 300, 0}, .color = {}};
    const struct {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"nothing", [] {}},
        {"a line's end", [&] { lines.lines[0].to.y = 50; }},
        {"a line's bend", [&] { lines.lines[0].through->z = 300; }},
        {"a line's width", [&] { lines.lines[0].width = 4; }},
        {"another line", [&] { lines.lines.push_back(another); }},
        {"the lines' place", [&] { world.x = 40; }},
        {"the camera's place", [&] { view.camera.position.x = 30; }},
        {"the camera's zoom", [&] { view.camera.zoom = 60; }},
        {"the near plane", [&] { view.camera.nearPlane = 1550; }},
    };
    // The changes pile up in one scene, so each is compared with the drawing just before it. The
    // "nothing" case shows that two renders of an unchanged scene agree; without it the
    // inequalities would prove little. The near plane of 1550 takes effect because the line's ends
    // are only about 1500 away.
    for (const auto& [what, change] : cases) {
        SCOPED_TRACE(what);
        const auto before = corners();
        change();
        // The string_view compares characters; two const char pointers would compare addresses.
        if (std::string_view{what} == "nothing")
            EXPECT_EQ(corners(), before);
        else
            EXPECT_NE(corners(), before);
    }
}

TEST_F(Scene3D, AStillMaterialShowsItsClipUnstretchedAsLastRedrawn)
{
    Clip& clip = show("<picture name='p' src='A'/>");
    const auto material = std::make_shared<ClipMaterial>(clip);
    addPlane({0, 0, 0}, material);
    // Moved after the material took its picture, so the first drawing must still show the old
    // place. The picture keeps its 100 by 50 size on the 100 by 100 plane: x starts at 320 - 50 =
    // 270, y at 480 - 25 = 455.
    clip.child("p").y = 100;
    EXPECT_EQ(drawnBounds(), (Rect{270, 455, 100, 50}));
    material->redraw();
    EXPECT_EQ(drawnBounds(), (Rect{270, 555, 100, 50}));
}

TEST_F(Scene3D, TheEmptyCornerOfARoundBodyYieldsToANearerDisc)
{
    Plane& large = addPlane({0, 0, 0});
    Plane& small = addPlane({60, 60, 0});
    large.setScale(2);
    large.layerIndex = 1;
    small.setScale(0.6);
    large.takesTaps = small.takesTaps = true;
    // The radius scales with the plane, giving discs of 70 and 21 inside squares of 200 and 60.
    // The point (48, -48) is 68 from the large centre and so on its disc, while (60, -60) is 85
    // away and off it. At (85, -85) both squares are hit and neither disc: the small disc's edge
    // is 14 away and the large one's 50, so the small plane wins.
    large.discRadius = small.discRadius = 35;
    char tapped = 0;
    const auto first = large.onTap.connect([&] { tapped = 'l'; });
    const auto second = small.onTap.connect([&] { tapped = 's'; });
    view.render();

    const struct {
        const char* what;
        Point fromCentre;
        char expected;
    } cases[] = {
        {"on both discs", {48, -48}, 'l'},
        {"on the small disc", {60, -60}, 's'},
        {"beside the small disc", {85, -85}, 's'},
        {"in a corner with nothing behind it", {-95, 95}, 'l'},
    };
    for (const auto& c : cases) {
        tap(kStageCentre + c.fromCentre);
        // Resetting to 0 keeps one case's tap from passing for the next one's.
        EXPECT_EQ(std::exchange(tapped, 0), c.expected) << c.what;
    }
}

TEST_F(Scene3D, TheTopmostPlaneThatTakesTapsGetsThem)
{
    std::string taps;
    Plane& nearer = addPlane({0, 0, -10});
    Plane& layered = addPlane({60, 0, 0});
    // The highest layer of the three, but it takes no taps, so it must not block those beneath it.
    addPlane({0, 0, -20}).layerIndex = 9;
    layered.layerIndex = 1;
    nearer.takesTaps = layered.takesTaps = true;
    const auto first = nearer.onTap.connect([&] { taps += 'n'; });
    const auto second = layered.onTap.connect([&] { taps += 'l'; });
    view.render();

    tap({320, 480});
    tap({350, 480});
    // Pressed on the nearer plane and released on the layered one, which starts at x = 330: a tap
    // for neither.
    runtime.input().press({320, 480});
    runtime.input().move({400, 480});
    runtime.input().release();
    EXPECT_EQ(taps, "nl");
    EXPECT_EQ(view.hitTest({100, 100}), nullptr);
}

TEST_F(Scene3D, ASphereShrinksWithDistanceAndIsCulledBehindTheCamera)
{
    auto& ball = world.add<Sphere>(100, Color{});
    ball.z = 1500;
    // A radius of 100 at depth 3000 is drawn half size, so the disc is about 100 across.
    EXPECT_NEAR(drawnBounds().width, 100, 1.5);
    ball.z = -1600;
    EXPECT_EQ(drawnBounds(), Rect{});
}

TEST_F(Scene3D, ASpringCameraOvershootsAndComesToRestBesideItsTarget)
{
    SpringCamera spring{view.camera, {.mass = 200, .damping = 30, .stiffness = 8, .offset = {0, 0, -1500}}};
    world.x = 100;
    spring.follow(world);
    // The first step starts from rest, so damping has no part in it: stiffness 8 times distance
    // 100 over mass 200 moves the camera by 4.
    EXPECT_DOUBLE_EQ(view.camera.position.x, 4);
    EXPECT_EQ(view.camera.lookAt, world.position());

    double furthest = 0;
    for (int frame = 0; frame < 200; ++frame) {
        spring.follow(world);
        furthest = std::max(furthest, view.camera.position.x);
    }
    EXPECT_GT(furthest, 110);
    EXPECT_NEAR(view.camera.position.x, 100, 0.01);
    EXPECT_EQ(view.camera.position.z, -1500);
}

}  // namespace
}  // namespace engine
