#pragma once

#include "engine/Clip.h"

namespace velmora {

class Header;

// The number of stars just credited, which pops up at the header's counter and fades away.
class GetStarMC : public engine::Clip {
public:
    GetStarMC();

    void playAddStarMC(double stars, const Header& header);
};

}  // namespace velmora
