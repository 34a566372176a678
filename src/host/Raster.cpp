/*
 * Moves pictures between SDL's surfaces and premultiplied RGBA pixels, and resizes them. Both
 * decoders end in pixelsOf, which converts whatever format SDL_image delivers and then
 * premultiplies; encodePng undoes that on a copy. The surfaces from surfaceOf only borrow the
 * memory of their pixels, which must therefore outlive them. Failures are thrown with SDL's own
 * message.
 */
#include "host/Raster.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>

namespace host {

using engine::Pixels;

namespace {

constexpr int kAlpha = 3;
constexpr unsigned kFull = 255;

void require(bool succeeded, const std::string& what)
{
    if (!succeeded)
        throw std::runtime_error{"cannot " + what + ": " + SDL_GetError()};
}

// Replaces each colour channel of every pixel that is not opaque by `convert(channel, alpha)`.
void convertTranslucent(Pixels& pixels, auto convert)
{
    auto* const end = pixels.rgba.data() + pixels.rgba.size();
    for (auto* pixel = pixels.rgba.data(); pixel != end; pixel += Pixels::kChannels) {
        // Opaque pixels are the same in both forms, so they are skipped.
        if (const unsigned alpha = pixel[kAlpha]; alpha != kFull) {
            for (int channel = 0; channel < kAlpha; ++channel)
                pixel[channel] = static_cast<std::uint8_t>(convert(unsigned{pixel[channel]}, alpha));
        }
    }
}

std::size_t appendToBytes(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count)
{
    auto& bytes = *static_cast<engine::Bytes*>(stream->hidden.unknown.data1);
    const auto* first = static_cast<const std::uint8_t*>(data);
    bytes.insert(bytes.end(), first, first + size * count);
    // SDL takes a count lower than the one it asked for as a failed write.
    return count;
}

Pixels pixelsOf(const Surface& decoded, const std::string& name)
{
    require(decoded != nullptr, "read the picture " + name);
    Pixels pixels{decoded->w, decoded->h};
    // With blending on, the blit would mix translucent pixels into the empty target instead of
    // copying them with their alpha.
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    require(SDL_BlitSurface(decoded.get(), nullptr, surfaceOf(pixels).get(), nullptr) == 0, "convert " + name);
    premultiply(pixels);
    return pixels;
}

}  // namespace

void premultiply(Pixels& pixels)
{
    // Half of 255 is added to round: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
    convertTranslucent(pixels, [](unsigned channel, unsigned alpha) { return (channel * alpha + kFull / 2) / kFull; });
}

// SDL has no read-only surface, hence the cast.
Surface surfaceOf(const Pixels& pixels)
{
    Surface view{SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.rgba.data()), pixels.width,
                                                    pixels.height, 32, pixels.width * Pixels::kChannels,
                                                    SDL_PIXELFORMAT_RGBA32)};
    require(view != nullptr, "make a surface");
    return view;
}

Pixels decodePicture(const std::filesystem::path& file)
{
    // Left to the first load, this would not be safe from several threads.
    [[maybe_unused]] static const int kFormats = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    return pixelsOf(Surface{IMG_Load(file.c_str())}, file.string());
}

Pixels decodePictureBytes(std::string_view bytes)
{
    const Owned<SDL_RWops, SDL_RWclose> source{SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()))};
    auto* const stream = source.get();
    // These tests put the stream back where it was, so that each one, and the load after them,
    // starts at the beginning.
    require(stream && (IMG_isPNG(stream) || IMG_isJPG(stream) || IMG_isGIF(stream) || IMG_isWEBP(stream)),
            "recognise a picture");
    return pixelsOf(Surface{IMG_Load_RW(stream, /*freesrc=*/0)}, "in memory");
}

engine::Bytes encodePng(const Pixels& pixels)
{
    auto straight = pixels;
    convertTranslucent(straight, [](unsigned channel, unsigned alpha) {
        // A transparent pixel has no colour to recover. Additive pixels can have a channel above
        // their alpha: 200 at alpha 100 would give 510, hence the limit. Rounding loses a little:
        // 200 at alpha 128 is stored as 100 and comes back as 199.
        return alpha == 0 ? 0 : std::min(kFull, (channel * kFull + alpha / 2) / alpha);
    });
    engine::Bytes bytes;
    SDL_RWops stream{};
    stream.write = appendToBytes;
    stream.hidden.unknown.data1 = &bytes;
    // The stream lives on the stack and has no close function, so SDL_image must not free it:
    // hence the 0.
    require(IMG_SavePNG_RW(surfaceOf(straight).get(), &stream, 0) == 0, "encode a PNG");
    return bytes;
}

Pixels reduced(const Pixels& pixels, int width, int height)
{
    // A bilinear filter sees every pixel only down to half the size.
    Pixels step{std::max(width, pixels.width / 2), std::max(height, pixels.height / 2)};
    require(SDL_SoftStretchLinear(surfaceOf(pixels).get(), nullptr, surfaceOf(step).get(), nullptr) == 0,
            "scale a picture");
    if (step.width == width && step.height == height)
        return step;
    // From 1000 to 200 the widths are 500, 250 and 200. A side that has arrived stays while the
    // other goes on.
    return reduced(step, width, height);
}

Pixels extended(const Pixels& pixels, int margin, int width, int height)
{
    Pixels canvas{width, height};
    for (int y = 0; y < height; ++y) {
        // With a margin of 2 and 10 rows, canvas rows 0 to 2 take row 0, and those from 11 on take
        // row 9. The source needs at least one pixel, or the range is invalid.
        const int row = std::clamp(y - margin, 0, pixels.height - 1);
        for (int x = 0; x < width; ++x)
            std::memcpy(canvas.at(x, y), pixels.at(std::clamp(x - margin, 0, pixels.width - 1), row),
                        Pixels::kChannels);
    }
    return canvas;
}

}  // namespace host
