#pragma once

#include "common/TextReplace.h"
#include "game/planet/FadingBox.h"

namespace velmora {

class PlanetData;

// What a special planet shows in place of a bottle: its bonus, whom the bonus reaches, and how many planet levels its
// next level still needs.
class SpecialBox : public FadingBox {
public:
    explicit SpecialBox(engine::Clip& box);

    void sp_menu_reload(const PlanetData& planet);

private:
    void showNextLevel(const PlanetData& planet);

    engine::TextField& exp_txt_;
    engine::TextField& now_txt_;
    const TextReplace spRep_;
    const TextReplace spCatRp_;
    const TextReplace spExpRp_;
};

}  // namespace velmora
