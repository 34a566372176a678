#pragma once

#include <string_view>

namespace velmora {

// What every share button does: it clicks, and shares the text with the game's picture.
void clickAndShare(std::string_view text);

}  // namespace velmora
