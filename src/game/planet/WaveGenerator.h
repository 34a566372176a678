#pragma once

#include "engine/Container.h"
#include "engine/Shape.h"

namespace velmora {

// The moving surface of the bottle's liquid: three overlapping bands that rise from the origin, its bottom left corner.
// Their profiles are read from a window that scrolls through seamless noise, so no noise is computed per frame.
class WaveGenerator : public engine::Container {
public:
    WaveGenerator(double width, double height, std::uint32_t rgb = 0xFFFFFF, double shapeAlpha = 1);

    void _start() { running_ = true; }
    // The last drawing stays.
    void _stop() { running_ = false; }
    void play_loop();

    // From 0, empty, to 1, where the noise's highest value reaches the full height.
    void setWaveHeight(double level = 1) { level_ = level; }
    void setRatio(double ratio = 0.25) { ratio_ = ratio; }
    void setAlpha(double shapeAlpha = 1) { shape_.alpha = shapeAlpha; }
    void setColor(std::uint32_t rgb);
    // The distance between two samples of the noise.
    void setPixelStep(int step = kDefaultStep);
    // The width that is drawn, where the display object's own `setWidth` would stretch.
    void setWidth(int width);

    // Adds the band of one of the noise's channels: 0 red, 1 green, 2 blue.
    void drawByParam(engine::Color fill, int columnOffset, int channel);

private:
    static constexpr int kDefaultStep = 8;

    void buildNoise();

    engine::Shape& shape_;
    int width_;
    const int height_;
    std::uint32_t rgb_;
    const int seed_;
    engine::Pixels noise_;
    double level_ = 1;
    double ratio_ = 1;
    int step_ = kDefaultStep;
    int scrollX_ = 0;
    int scrollY_ = 0;
    bool changed_ = false;
    bool running_ = false;
};

}  // namespace velmora
