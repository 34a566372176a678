#pragma once

namespace velmora {

// What one frame of burning does. The default is an empty tank's.
struct Boost {
    int gear = 0;   // 1 to 4 while fuel burns
    int level = 0;  // the strength of that gear

    // The time that the frame takes off the exploration.
    int milliseconds() const;
    // How much faster than at rest the stars fly by.
    int starSpeed() const { return level > 0 ? 2 * level : 1; }
};

// The fuel that the player taps into an exploration. The fuller the tank, the faster it burns and the stronger the
// boost, so only steady tapping holds the top gear.
class FuelTank {
public:
    static constexpr int POWER_LIMIT = 1000;
    static constexpr int kFuelPerTap = 40;

    explicit FuelTank(int fuel = 0) : fuel_(fuel) {}

    int fuel() const { return fuel_; }
    // From 0, empty, to 1.
    double fullness() const { return static_cast<double>(fuel_) / POWER_LIMIT; }

    void pump();
    // Burns one frame's fuel.
    Boost boost_loop();

private:
    int fuel_;
};

}  // namespace velmora
