/*
 * Builds figure texts and lines symbols up with them; the galaxy's bonus goes in before the
 * formatting.
 */
#include "game/hud/Figures.h"

#include "common/MyUtil.h"
#include "common/TextColor.h"
#include "data/Moves.h"
#include "system/Services.h"

namespace velmora {

std::string yieldText(const PlanetData& planet, double amount)
{
    return MyUtil::numberFormat(moves::withBonus(savedata(), planet.getMyGroup(), amount));
}

std::string priceMarkup(std::string_view price, bool affordable)
{
    return TextColor::colored(price, affordable ? TextColor::WHITE : TextColor::RED);
}

void placeBefore(engine::DisplayObject& symbol, const engine::DisplayObject& text)
{
    // x is the symbol's centre, so a text starting at 100 and a symbol 20 wide give 90, and the
    // two touch without overlapping.
    symbol.x = text.boundsInParent().x - symbol.width() / 2;
}

}  // namespace velmora
