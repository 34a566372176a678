#pragma once

#include "engine/Clip.h"

namespace velmora {

class AuraMC;
class PlanetData;

// What shows that a planet is at work: its aura, the hum that goes with it, and the stars that drop into the bottle.
// The aura fades out when the bottle is full or a construction begins.
class ProductionGlow {
public:
    explicit ProductionGlow(engine::Clip& scene);

    // Takes the clips that suit the planet, at rest until the next `aura_loop`.
    void reset(const PlanetData& planet);
    void aura_loop(const PlanetData& planet);
    // Hides the aura and stops the hum, until the next `aura_loop`.
    void pause();

private:
    void keepGlowing();
    void fadeOut();

    engine::Clip& scene_;
    engine::Clip& auraContainer_;
    engine::Clip* droppingMC_;
    std::shared_ptr<AuraMC> aura_;
};

}  // namespace velmora
