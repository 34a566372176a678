/*
 * Fades a box in or out and moves it down by a third of the display's extra height.
 */
#include "game/planet/FadingBox.h"

#include "system/Main.h"

namespace velmora {

using engine::Property;

double FadingBox::displayShift()
{
    return (Main::getInstance().displaynHeight - Main::stageHeight) / 3.0;
}

FadingBox::FadingBox(engine::Clip& box) : box_(box)
{
    box_.y += displayShift();
}

void FadingBox::setShown(bool shown)
{
    constexpr double kFadeSeconds = 0.3;
    // Finishes a running fade first, so that `visible` holds its final value for the comparison
    // below.
    fade_.jumpToEnd();
    if (box_.visible == shown)
        return;
    engine::Motion fade{box_, kFadeSeconds};
    fade_.start(fade.between(Property::Alpha, !shown, shown).between(Property::Visible, 1, shown));
}

}  // namespace velmora
