/*
 * Adds fuel by the tap and burns it by the frame, with the burn and the boost chosen by how full
 * the tank is.
 */
#include "game/explore/FuelTank.h"

#include "data/Rules.h"

#include <algorithm>
#include <array>

namespace velmora {
namespace {

constexpr int kMillisecondsPerLevel = 10;

struct Band {
    int above;  // fuel
    int burns;  // in a frame
    Boost boost;
};

// The first band that matches wins, so they must stay sorted from full to empty. The limits are
// exclusive: 801 burns 3 in gear 4, but 800 burns 2 in gear 3.
constexpr std::array kBands{
    Band{FuelTank::POWER_LIMIT * 80 / 100, 3, {.gear = 4, .level = 20}},
    Band{FuelTank::POWER_LIMIT * 50 / 100, 2, {.gear = 3, .level = 10}},
    Band{FuelTank::POWER_LIMIT * 30 / 100, 1, {.gear = 2, .level = 5}},
    Band{0, 1, {.gear = 1, .level = 1}},
};

}  // namespace

int Boost::milliseconds() const
{
    return level * kMillisecondsPerLevel * GameBairitsu;
}

void FuelTank::pump()
{
    fuel_ = std::min(fuel_ + kFuelPerTap, POWER_LIMIT);
}

Boost FuelTank::boost_loop()
{
    const auto band = std::ranges::find_if(kBands, [this](const Band& each) { return fuel_ > each.above; });
    if (band == kBands.end())
        return {};
    // The burn never exceeds its band's limit plus one, so the fuel cannot fall below 0.
    fuel_ -= band->burns;
    return band->boost;
}

}  // namespace velmora
