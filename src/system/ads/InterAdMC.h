#pragma once

#include "system/ads/BaseInterAdMC.h"

namespace engine {
class TextField;
}

namespace velmora {

// The interstitial as the player sees it: one of the aliens that they have met keeps them company with a line of talk.
class InterAdMC : public BaseInterAdMC {
public:
    InterAdMC(Main& main, AdManager& adManager);

private:
    void shown() override { toTalky(); }
    void toTalky();
    void setCharactor(std::string_view walker);

    engine::Container& charContainer_;
    engine::TextField& talk_txt_;
};

}  // namespace velmora
