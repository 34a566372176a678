// The functions of MyUtil that need a running engine.
#include "common/MyUtil.h"

#include "engine/DisplayObject.h"
#include "engine/Runtime.h"

#include <algorithm>

namespace velmora::MyUtil {

int xGetRandom(int minimum, int maximum)
{
    // Worked out in double, where the span of two far-apart ints cannot overflow. From 1 to 6
    // there are 6 choices, so a draw of 0.99 gives 5.94, cut to 5, and returns 6.
    const double choices = static_cast<double>(maximum) - minimum + 1;
    return static_cast<int>(minimum + static_cast<std::int64_t>(engine::runtime().random.next() * choices));
}

bool checkJP()
{
    return engine::runtime().ports.device.info().language == "ja";
}

void webOpen(const std::string& url)
{
    auto& device = engine::runtime().ports.device;
    if (!isOpenableUrl(url))
        return device.trace("webOpen: refused an address that is neither a web page nor a store page");
    // A browser that fails to open ends in the trace, so callers need no handler for a
    // std::exception.
    try {
        device.openBrowser(url);
    } catch (const std::exception& error) {
        device.trace(std::string{"webOpen: "} + error.what());
    }
}

engine::Point getGlobalPoint(const engine::DisplayObject& object)
{
    return object.toStage();
}

void meidoChange(engine::DisplayObject& object, double lightness)
{
    object.color = engine::ColorTransform::lightness(lightness);
}

engine::Picture createReSizeBitmapData(const engine::Picture& source, double scale)
{
    const auto from = source->pixels();
    engine::Pixels to{static_cast<int>(from.width * scale), static_cast<int>(from.height * scale)};
    // Takes the middle of the target pixel back to the source: at scale 0.5, pixel 1 reads from
    // 1.5 / 0.5 = 3. The limit keeps rounding from stepping past the last pixel.
    const auto nearest = [scale](int at, int size) { return std::min(static_cast<int>((at + 0.5) / scale), size - 1); };
    for (int y = 0; y < to.height; ++y) {
        for (int x = 0; x < to.width; ++x)
            std::copy_n(from.at(nearest(x, from.width), nearest(y, from.height)), to.kChannels, to.at(x, y));
    }
    // Passes on the source's own ratio of pixels to width, so scaling changes the picture's size
    // and not its density.
    return engine::makePicture(std::move(to), from.width / source->width);
}

engine::Picture movieClipToBitmapData(const engine::DisplayObject& clip, double x, double y, double width,
                                      double height, double scale)
{
    // The loop below edits this snapshot in place and touches just the last channel of each pixel,
    // its alpha.
    auto pixels = engine::runtime().snapshot(clip, {x, y, width, height}, scale);
    // Premultiplied colours already are what they would be over black.
    for (std::size_t alpha = pixels.kChannels - 1; alpha < pixels.rgba.size(); alpha += pixels.kChannels)
        pixels.rgba[alpha] = UINT8_MAX;
    return engine::makePicture(std::move(pixels));
}

}  // namespace velmora::MyUtil
