#pragma once

#include "engine/Clip.h"

#include <optional>

namespace velmora {

// The strip under the header that says where the player is: universe, galaxy, planet. A new text slides in as its
// crumb's animation passes its first frame. Placed without a position, it keeps to the top edge of any display.
class Breadcrumbs : public engine::Clip {
public:
    enum class Crumb { Universe = 1, Galaxy, Planet };

    Breadcrumbs();

    // Announces the place; only a text that has changed is played in. A blank one hides its crumb; the Moon's name, of
    // one character, does not.
    void show(const std::string& galaxy, const std::string& planet = "");
    // The same by numbers: 0 for none, `kSpecialPlanetNo` for the special planet.
    void breadcrumb_reload(int groupNo, int planetNo = 0);
    // The owning scene calls it every frame; on the main screen the step is known as `midashiMC_loop`.
    void breadcrumb_loop();

    // Registers the first crumb, and the second if it is given something to do.
    void listen(std::function<void()> onUniverse, std::function<void()> onGalaxy = {});
    // An active crumb is highlighted and darkens while it is pressed. At first none is.
    void setActive(Crumb which, bool active);

private:
    Clip& crumb(Crumb which) const;
    void writeTexts();

    Clip& in_;
    Clip& galaxies_;
    std::optional<std::string> galaxy_;
    std::string planet_;
    // The clip that has to come round to its first frame before the texts are written, if any.
    Clip* changing_ = nullptr;
    std::map<Crumb, bool> active_;
};

}  // namespace velmora
