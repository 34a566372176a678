#pragma once

#include "engine/Clip.h"

namespace engine {
class Library;
}

namespace velmora {

// An outline to line things up by while a screen is laid out. One that is left in a layout gets out of the player's way
// by itself, each symbol in its own manner.
class LayoutGuide : public engine::Clip {
public:
    static void bindAll(engine::Library& library);

    explicit LayoutGuide(std::string_view symbol);
};

}  // namespace velmora
