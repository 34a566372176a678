/*
 * Wraps pixels in a shared image sized in stage units: 200 pixels at density 2 span 100.
 */
#include "engine/Picture.h"

namespace engine {

Picture makePicture(Pixels pixels, double density, bool standalone)
{
    auto image = std::make_shared<Image>();
    image->width = pixels.width / density;
    image->height = pixels.height / density;
    image->pixelWidth = pixels.width;
    image->pixelHeight = pixels.height;
    // Each call returns a fresh copy.
    image->pixels = [kept = std::move(pixels)] { return kept; };
    image->standalone = standalone;
    return image;
}

}  // namespace engine
