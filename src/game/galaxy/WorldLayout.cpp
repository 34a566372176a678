/*
 * Keeps the fixed table of galaxy worlds and hands out one entry by group number. The entry drives
 * the rest: a planet takes its orbit, scale and speed from its body line, and the camera its
 * default place from the same entry. Callers get a reference into one shared table, so they may
 * keep it.
 */
#include "game/galaxy/WorldLayout.h"

#include "data/Pro.h"
#include "data/Rules.h"

#include <array>

namespace velmora {

const WorldLayout& WorldLayout::of(int groupNo)
{
    // Built on the first call and kept until the program ends. A world that leaves out flat or
    // settleFrames gets false and 1. Speeds are in hundredths of a radian, so Earth's 0.29 takes
    // about 2167 frames for a full circle.
    static const std::array<WorldLayout, Pro::GROUP_NUM> layouts{{
        {.groupNo = 1,
         .name = "solar_system",
         .backdropLabel = "milkyway",
         .defaultPosition = {0, -50, 1500},
         .defaultRotation = {-15, 0, 0},
         .flat = true,
         .settleFrames = 7,
         .bodies = {{kSpecialPlanetNo, "Sun", 1.7, 0, {0, 0, 0}},
                    {1, "Mercury", 0.6, 0.47, {100, 0, 200}},
                    {2, "Venus", 0.9, 0.35, {-200, 0, 400}},
                    {3, "Earth", 1, 0.29, {60, 0, 700}},
                    {4, "Moon", 0.5, 2, {70, 0, 140}, 3},
                    {5, "Mars", 0.7, 0.24, {-400, 0, 1200}},
                    {6, "Jupiter", 1.5, 0.13, {500, 0, 1800}},
                    {7, "Saturn", 1.2, 0.09, {-150, 0, 2200}},
                    {8, "Uranus", 0.8, 0.06, {-600, 0, 2600}},
                    {9, "Neptune", 0.7, 0.05, {700, 0, 3000}}}},
        {.groupNo = 2,
         .name = "group2",
         .backdropLabel = "winter",
         .defaultPosition = {0, 0, 3000},
         .defaultRotation = {-15, 0, 0},
         .bodies = {{kSpecialPlanetNo, "Polaris", 1.7, 0, {0, 0, 0}},
                    {1, "Orion", 1.2, 0.3, {300, 300, 400}},
                    {2, "Gemini", 1, 0.2, {300, 300, 700}},
                    {3, "Leo", 1.2, 0.3, {-300, 300, 500}},
                    {4, "Wolf", 0.9, 0.4, {-300, 300, 900}},
                    {5, "Virgin", 1, 0.15, {-300, 300, 300}}}},
        {.groupNo = 3,
         .name = "group3",
         .backdropLabel = "summer",
         .defaultPosition = {0, 0, 2000},
         .defaultRotation = {-20, 0, 0},
         .bodies = {{kSpecialPlanetNo, "Andromeda", 1.7, 0, {0, 0, 0}},
                    {1, "Scorpio", 1.2, 0.22, {100, 100, 200}},
                    {2, "Eagle", 0.9, 0.2, {100, 0, 400}},
                    {3, "Harp", 1, 0.1, {100, 0, 1000}},
                    {4, "Swan", 1.2, 0.13, {100, 100, 800}},
                    {5, "Pegasus", 1, 0.11, {100, 100, 1200}}}},
        {.groupNo = 4,
         .name = "group4",
         .backdropLabel = "blackhole",
         .defaultPosition = {0, 0, 1000},
         .defaultRotation = {0, 0, 0},
         .bodies = {{kSpecialPlanetNo, "Blackhole", 3, 0, {0, 0, 0}}}},
    }};
    // Group numbers start at 1, the table at 0. A number outside the table throws
    // std::out_of_range: group 0 gives -1, which turns into a huge unsigned index.
    return layouts.at(groupNo - 1);
}

}  // namespace velmora
