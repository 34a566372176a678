/*
 * Poses the pilot and his balloon by moving two clips between frames. say and cheer hold the
 * aliens clip on its first frame in a chosen mood, while keepLookout hides the balloon and lets
 * that clip play on from there.
 */
#include "game/explore/Pilot.h"

#include <array>

namespace velmora {
namespace {

using engine::Clip;

struct Line {
    Pilot::Message message;
    std::string_view clip;
    std::string_view mood;
};

// Each message needs a row here: without one, say would open a balloon with no text and leave the
// pose as it was.
constexpr std::array kLines{
    Line{Pilot::Message::Standby, "normalTxtMC", "talk"},
    Line{Pilot::Message::GalaxyEnd, "galaxyEndMC", "talk"},
    Line{Pilot::Message::AllComplete, "allCompleteMC", "happy"},
    Line{Pilot::Message::SearchEnd, "searchEndMC", "happy"},
};

}  // namespace

Pilot::Pilot(Clip& aliens, Clip& fukidashi) : aliens_(aliens), fukidashi_(fukidashi)
{
    aliens_.stop();
    hideBalloon();
}

void Pilot::say(Message message)
{
    // The loop runs through all rows even after a match, so that the text of an earlier message is
    // hidden.
    for (const auto& line : kLines) {
        fukidashi_.child<Clip>("msgBox").child(line.clip).visible = line.message == message;
        if (line.message == message)
            rest(line.mood);
    }
    fukidashi_.visible = true;
    fukidashi_.gotoAndPlay(1);
}

void Pilot::keepLookout()
{
    hideBalloon();
    aliens_.gotoAndPlay(1);
}

void Pilot::feelGear(int gear)
{
    // Frames count from 1, so gear 0 is frame 1 and gear 4 is frame 5.
    aliens_.child<Clip>("lookout").gotoAndStop(1 + gear);
}

void Pilot::rest(std::string_view mood)
{
    aliens_.child<Clip>("resting").gotoAndStop(mood);
    aliens_.gotoAndStop(1);
}

void Pilot::hideBalloon()
{
    fukidashi_.visible = false;
    fukidashi_.stop();
}

}  // namespace velmora
