#pragma once

// The fixed numbers and stored states of the game's rules, and the arithmetic of its timers. Timers are wall-clock
// stamps in Unix milliseconds, so time spent away from the game counts in full.
namespace velmora {

inline constexpr double kStarCap = 999'999'999'999;
inline constexpr int kCrystalCap = 9999;
// Multiplies the starting stars and every step of an exploration's boost.
inline constexpr int GameBairitsu = 1;
// The planet number by which screens and navigation mean a galaxy's special planet.
inline constexpr int kSpecialPlanetNo = 99;
// The level from which an alien lives on a planet.
inline constexpr int kAlienLevel = 3;
// The dig points that make one jewel and one point of mine experience.
inline constexpr int DIGG_LIMIT_POINT = 60;
// The most jewels that lie on the mine's floor.
inline constexpr int MAX_EXIST_NUM = 30;

// Both are stored in the save: keep the values.
enum class ExploreState { NoPlanet = -1, NotBegun = 0, Exploring = 1, Found = 2 };
enum class RankupState { None = 0, Building = 1, Finished = 2 };

// Cuts toward zero. What does not fit becomes the nearest int, and not-a-number becomes 0.
int toInt(double number);

// The whole seconds left of a timer that began at `stamp`, never below 0. A stamp of 0 reads as long past, and a stamp
// ahead of the clock leaves more than the timer's length.
int secondsLeft(double lengthSeconds, double stamp, double now);

}  // namespace velmora
