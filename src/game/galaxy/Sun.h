#pragma once

#include "game/galaxy/BasePlanetMC.h"

namespace velmora {

// The Sun's picture clip. Its two animations are flares, which their holder sets off in turn until a view stops it and
// times them itself.
class Sun : public BasePlanetMC {
public:
    static constexpr std::string_view kSymbol = "Sun";
    static constexpr int kFlares = 2;

    Sun();

    Clip& flareHolder() const { return child<Clip>("flare"); }
    // Flares count from 0.
    void erupt(int flare);
    // Walks from a flare up to the root. It changes nothing: it is a place to stop in a debugger.
    static void writeParent(const DisplayObject& object);

    // That flare has burnt out.
    engine::Signal<int> animationEnd;
};

}  // namespace velmora
