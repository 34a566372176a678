#pragma once

#include "engine/Picture.h"

#include <filesystem>

namespace host {

// A baked PNG or JPEG file, as the source of an image's pixels. It can be read at a smaller size row by row, without
// ever holding the whole: fresh memory costs more time than decoding into it does. Reading throws for a damaged file.
struct PictureFile {
    engine::Pixels operator()() const { return read(size); }
    engine::Pixels read(glm::ivec2 wanted) const;

    std::filesystem::path path;
    glm::ivec2 size;
};

}  // namespace host
