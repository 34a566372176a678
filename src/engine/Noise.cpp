/*
 * Sums octaves of gradient noise into three colour channels, while alpha stays at 255. Each
 * channel builds its own lattices from the one generator before its pixels are computed, so the
 * order in which they are built decides, together with the seed, what comes out.
 */
#include "engine/Noise.h"

#include "engine/Random.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// One octave: a grid of random slopes that wraps around in both directions.
class Lattice {
public:
    Lattice(int columns, int rows, Random& random)
        : columns_(columns), rows_(rows), slopes_(static_cast<std::size_t>(columns) * rows)
    {
        for (auto& slope : slopes_) {
            const double angle = radians(360 * random.next());
            slope = {std::cos(angle), std::sin(angle)};
        }
    }

    // About −0.7 to 0.7, at a place of the unit square.
    double at(Point place) const
    {
        const Point cell = place * Point{columns_, rows_};
        const int column = static_cast<int>(cell.x);
        const int row = static_cast<int>(cell.y);
        // The wrapped index gives the last cell the slopes of the first on its far side, which
        // closes the seam: with 4 columns, x = 4 reads column 0. The distance still uses the
        // unwrapped x.
        const auto corner = [&](int x, int y) {
            const Point slope = slopes_[static_cast<std::size_t>(y % rows_) * columns_ + x % columns_];
            return slope.x * (cell.x - x) + slope.y * (cell.y - y);
        };
        const auto edge = [&](int y) {
            return std::lerp(corner(column, y), corner(column + 1, y), smooth(cell.x - column));
        };
        return std::lerp(edge(row), edge(row + 1), smooth(cell.y - row));
    }

private:
    // Level at both 0 and 1, so neighbouring cells meet without a crease.
    static double smooth(double t) { return t * t * (3 - 2 * t); }

    int columns_;
    int rows_;
    std::vector<Point> slopes_;
};

}  // namespace

Pixels perlinNoise(int width, int height, Point base, int octaves, std::uint64_t seed)
{
    constexpr int kColourChannels = 3;
    // Wrapping needs a whole number of cells, and at least one: 100 pixels at a cell size of 30
    // make 3.
    const auto cells = [](int length, double cellSize) {
        return std::max(1, static_cast<int>(std::lround(length / cellSize)));
    };
    Pixels pixels{width, height};
    std::ranges::fill(pixels.rgba, 255);
    Random random{seed};

    for (int channel = 0; channel < kColourChannels; ++channel) {
        std::vector<Lattice> lattices;
        lattices.reserve(octaves);
        for (int octave = 0; octave < octaves; ++octave)
            lattices.emplace_back(cells(width, base.x) << octave, cells(height, base.y) << octave, random);

        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                double sum = 0;
                for (int octave = 0; octave < octaves; ++octave)
                    sum += lattices[octave].at(Point{x, y} / Point{width, height}) / (1 << octave);
                // A sum of 0 becomes 127. Several octaves together can pass −1 or 1, hence the
                // clamp.
                pixels.at(x, y)[channel] = static_cast<std::uint8_t>(std::clamp((sum + 1) * 127.5, 0.0, 255.0));
            }
        }
    }
    return pixels;
}

}  // namespace engine
