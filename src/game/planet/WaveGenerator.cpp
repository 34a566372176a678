/*
 * Draws the liquid by reading heights from a noise image, one colour channel per band. Setters
 * only store values, and those that alter the noise's inputs mark it as changed; the next running
 * play_loop rebuilds it once, redraws the bands and moves the reading window.
 */
#include "game/planet/WaveGenerator.h"

#include "common/MyUtil.h"
#include "engine/Noise.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr int kBands = 3;
constexpr int kOctaves = 1;
constexpr int kHighestSeed = 999;
constexpr int kColumnsPerFrame = 2;
constexpr int kRowsPerFrame = 1;

int atLeastOne(double length)
{
    return std::max(1, static_cast<int>(length));
}

}  // namespace

WaveGenerator::WaveGenerator(double width, double height, std::uint32_t rgb, double shapeAlpha)
    : shape_(add<engine::Shape>()), width_(atLeastOne(width)), height_(atLeastOne(height)), rgb_(rgb),
      seed_(MyUtil::xGetRandom(0, kHighestSeed)), noise_(width_, height_)
{
    setAlpha(shapeAlpha);
    buildNoise();
}

void WaveGenerator::setColor(std::uint32_t rgb)
{
    changed_ |= std::exchange(rgb_, rgb) != rgb;
}

void WaveGenerator::setPixelStep(int step)
{
    changed_ |= std::exchange(step_, atLeastOne(step)) != step;
}

void WaveGenerator::setWidth(int width)
{
    changed_ |= std::exchange(width_, atLeastOne(width)) != width;
}

// The image keeps the size it was constructed with, and the seed stays the same; only the scale
// follows width_.
void WaveGenerator::buildNoise()
{
    noise_ = engine::perlinNoise(noise_.width, noise_.height, {width_, height_}, kOctaves, seed_);
}

void WaveGenerator::play_loop()
{
    if (!running_)
        return;
    if (std::exchange(changed_, false))
        buildNoise();

    shape_.clear();
    for (int channel = 0; channel < kBands; ++channel)
        drawByParam(engine::Color::rgb(rgb_), 0, channel);
    scrollX_ = (scrollX_ + kColumnsPerFrame) % noise_.width;
    scrollY_ = (scrollY_ + kRowsPerFrame) % noise_.height;
}

void WaveGenerator::drawByParam(engine::Color fill, int columnOffset, int channel)
{
    const double reach = level_ * height_ * ratio_;
    if (reach <= 0)
        return;
    // The outline runs along the base line, and negative y is up. With a reach of 50, a sample of
    // 102 gives a point 20 above the base.
    engine::Outline band{{0, 0}};
    for (int i = 0; i * step_ <= width_; ++i) {
        // i counts samples, not pixels: neighbouring points are step_ pixels apart but read
        // neighbouring columns. The remainder keeps the column inside both the drawn width and the
        // image.
        const int column = (i + scrollX_ + columnOffset) % std::min(width_, noise_.width);
        band.emplace_back(i * step_, -reach * noise_.at(column, scrollY_)[channel] / 255);
    }
    // Brings the outline back to the base. Width 20 with step 8 samples at 0, 8 and 16, then
    // closes at (20, 0).
    band.emplace_back(width_, 0);
    shape_.fill(std::move(band), fill);
}

}  // namespace velmora
