/*
 * Plays the click, then sends the text with the library's "SNS" picture.
 */
#include "game/hud/Share.h"

#include "engine/Library.h"
#include "system/Services.h"

namespace velmora {

void clickAndShare(std::string_view text)
{
    playClick();
    myTW()._send_for_image(text, engine::runtime().library().picture("SNS"));
}

}  // namespace velmora
