#pragma once

#include "engine/Ports.h"
#include "host/Owned.h"

#include <SDL_surface.h>

#include <filesystem>

// Work on pixels in memory: picture files in and out, and the resampling that textures need.
namespace host {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

// A surface over the same memory.
Surface surfaceOf(const engine::Pixels& pixels);

// Reads a PNG or JPEG file. Throws if it cannot.
engine::Pixels decodePicture(const std::filesystem::path& file);
// The same for the content of a file from elsewhere, which may also be a GIF or WebP.
engine::Pixels decodePictureBytes(std::string_view bytes);
engine::Bytes encodePng(const engine::Pixels& pixels);

// From the straight alpha of files to the form that `Pixels` has.
void premultiply(engine::Pixels& pixels);
// A smooth smaller copy, at any ratio.
engine::Pixels reduced(const engine::Pixels& pixels, int width, int height);
// A larger canvas with the pixels at (`margin`, `margin`) and their edges drawn out to its sides.
engine::Pixels extended(const engine::Pixels& pixels, int margin, int width, int height);

}  // namespace host
