#pragma once

#include <string>

namespace engine {
class DisplayObject;
}

// How the screens and dialogs write their figures.
namespace velmora {

class PlanetData;

// An amount of the planet's table or storage, times its galaxy's bonus and with thousands separators.
std::string yieldText(const PlanetData& planet, double amount);
// Markup that is red when the player cannot pay.
std::string priceMarkup(std::string_view price, bool affordable);
// Sets a centred symbol against the left edge of a text that sizes itself.
void placeBefore(engine::DisplayObject& symbol, const engine::DisplayObject& text);

}  // namespace velmora
