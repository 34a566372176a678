/*
 * Hangs one satellite clip on a planet, hides it until `show`, and keeps its drawing order in step
 * with its height.
 */
#include "game/galaxy/flat/Voyager.h"

namespace velmora {
namespace {

constexpr double kDegreesPerStep = 0;
constexpr double kStartDegrees = 1;

}  // namespace

// Carrying on with the same planet changes nothing, not even the visibility. For another planet
// the same clip is moved, hidden again and given a new orbit.
void Voyager::setVoyager(engine::Container& planet)
{
    if (!satellite_)
        satellite_ = engine::make<engine::Clip>("Satellite");
    if (satellite_->parent() == &planet)
        return;
    // The planet is measured before the satellite widens it.
    satellite_->setPosition({planet.width() / 2 + satellite_->width(), 0});
    satellite_->visible = false;
    planet.addChild(satellite_);
    orbit_ = createVerticalOrbit(*satellite_, planet, kDegreesPerStep, kStartDegrees);
}

void Voyager::show()
{
    if (satellite_)
        satellite_->visible = true;
}

void Voyager::play_loop()
{
    // Index 0 is behind the planet's other children and the last index in front of them. A height
    // of exactly 0, where `setVoyager` puts it, counts as in front.
    if (auto* planet = satellite_ ? satellite_->parent() : nullptr)
        planet->setChildIndex(*satellite_, satellite_->y < 0 ? 0 : planet->numChildren() - 1);
}

}  // namespace velmora
