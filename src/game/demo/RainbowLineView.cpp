/*
 * Steps a Lorenz system once a frame and draws its path. The frame connection made in the
 * constructor drives step, so no owner has to call it. Each step moves the ball, adds a trail
 * segment and three particles at its new place, ages both, and only then moves the camera and
 * renders. state_ stays in the system's own units; only the drawn positions are magnified.
 */
#include "game/demo/RainbowLineView.h"

#include "engine/Runtime.h"

namespace velmora {
namespace {

using engine::Color;
using engine::Filter;
using engine::Vector3;

constexpr double kMagnification = 20;
constexpr double kBallRadius = 3;
constexpr Color kGrey = Color::rgb(0xCCCCCC);
constexpr double kTrailWidth = 2;
constexpr int kTrailFrames = 1000;
constexpr int kParticlesPerFrame = 3;
constexpr int kParticleFrames = 20;
constexpr double kParticleSpeed = 3;
constexpr engine::SpringCamera::Spring kSpring{.mass = 200, .damping = 30, .stiffness = 8, .offset = {-60, 40, -300}};
constexpr double kZoom = 66;

// One Euler step of the Lorenz system.
Vector3 advanced(Vector3 p)
{
    // From the start at (1, 1, 1) the slopes are 0, 23 and about -1.67, so one step leads to about
    // (1, 1.23, 0.983).
    constexpr double kA = 10;
    constexpr double kB = 25;
    constexpr double kC = 8.0 / 3;
    constexpr double kTimeStep = 0.01;
    return p + kTimeStep * Vector3{kA * (p.y - p.x), p.x * (kB - p.z) - p.y, p.x * p.y - kC * p.z};
}

// Counted from the age, so that rounding cannot add a frame to a life.
float alphaAt(int age, int lifetime)
{
    // An age of 5 in a life of 20 gives 0.75. At full age the quotient is exactly 1, so the result
    // is exactly 0, which the test in fadeTrail relies on.
    return 1 - static_cast<float>(age) / static_cast<float>(lifetime);
}

double anySpeed()
{
    // A draw of 0.25 gives -1.5 and one of 0.75 gives 1.5, so speeds fall on both sides of zero.
    return (2 * engine::runtime().random.next() - 1) * kParticleSpeed;
}

}  // namespace

RainbowLineView::RainbowLineView()
    : ball_(scene().add<engine::Sphere>(kBallRadius, Color::rgb(0xFFFFFF))), trail_(scene().add<engine::Lines3D>()),
      springCamera_(camera, kSpring), loop_(engine::runtime().onFrame.connect([this] { step(); }))
{
    touchable = false;
    camera.zoom = kZoom;
    ball_.setPosition(state_);
    ball_.filters = {Filter::blur(8, 4), Filter::glow(Color::rgb(0x000000), 8, 2)};
    trail_.layerIndex = -1;
}

void RainbowLineView::step()
{
    const Vector3 before = ball_.position();
    state_ = advanced(state_);
    ball_.setPosition(state_ * kMagnification);
    trail_.lines.push_back({before, ball_.position(), kGrey, kTrailWidth});
    // The glow is the last filter set in the constructor; one added after it would be coloured
    // instead.
    ball_.filters.back().color = kGrey;
    for (int i = 0; i < kParticlesPerFrame; ++i)
        addParticle();
    moveParticles();
    fadeTrail();

    springCamera_.follow(ball_);
    render();
}

void RainbowLineView::addParticle()
{
    // Each particle has a material of its own, because moveParticles fades it by changing the
    // material's colour.
    const auto material = std::make_shared<engine::BitmapMaterial>(nullptr, kGrey);
    auto& plane = scene().add<engine::Plane>(material, engine::Point{1, 1});
    plane.doubleSided = true;
    plane.setPosition(ball_.position());
    plane.filters = {Filter::blur(4, 2)};
    particles_.push_back({&plane, material, {anySpeed(), anySpeed(), anySpeed()}});
}

void RainbowLineView::moveParticles()
{
    for (auto& [plane, material, velocity, age] : particles_) {
        plane->setPosition(plane->position() + velocity);
        material->color.a = alphaAt(++age, kParticleFrames);
        // The plane leaves the scene here, but its record is erased after the loop, since erasing
        // now would invalidate the iteration. With three births a frame and 20 frames of life, at
        // most 57 particles remain after a step.
        if (age == kParticleFrames)
            plane->removeFromParent();
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age == kParticleFrames; });
}

void RainbowLineView::fadeTrail()
{
    // One segment is born a frame, so its place from the end is its age.
    auto age = static_cast<int>(trail_.lines.size());
    // The oldest segment is at the front and gets the highest age. Once there are 1000, the front
    // one reaches zero and is erased, so 999 remain.
    for (auto& line : trail_.lines)
        line.color.a = alphaAt(age--, kTrailFrames);
    std::erase_if(trail_.lines, [](const auto& line) { return line.color.a <= 0; });
}

}  // namespace velmora
