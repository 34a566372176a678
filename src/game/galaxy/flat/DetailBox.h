#pragma once

#include "engine/Clip.h"
#include "engine/TextField.h"

namespace velmora {

// An info box of the flat view: a planet's name and level, which its owner writes.
class DetailBox : public engine::Clip {
public:
    DetailBox() : Clip("DetailBox") {}

    engine::TextField& name_txt = child<engine::TextField>("name_txt");
    engine::TextField& level_txt = child<engine::TextField>("level_txt");
};

}  // namespace velmora
