/*
 * Writes the saved amounts into the top bar and routes its taps. Amounts pass through showStars(),
 * which also realigns the counter, so a count-up and a full reload look alike.
 */
#include "game/hud/Header.h"

#include "common/MyUtil.h"
#include "game/hud/Figures.h"
#include "system/Services.h"

#include <cmath>

namespace velmora {

using engine::TextField;

Header::Header()
    : Clip("Header"), mystars_(child<Clip>("mystars")), star_txt_(mystars_.child<TextField>("star_txt")),
      saikutsu_btn_(child<Clip>("saikutsu_btn"))
{
    // Moves up by the margin by which a taller display exceeds the layout.
    y -= Main::getInstance().verticalMargin();
    header_reload();
}

void Header::header_reload()
{
    showStars(savedata().money());
    saikutsu_btn_.child<TextField>("crystal_txt").setText("×" + std::to_string(savedata().crystal()));
}

void Header::showStars(double stars)
{
    star_txt_.setText(MyUtil::numberFormat(std::floor(stars)));
    // Needs the width of the text just set: 80 wide gives x -80, or -40 when centred. The symbol
    // is placed last because it reads the text's new bounds.
    star_txt_.x = -star_txt_.width() / (centred_ ? 2 : 1);
    placeBefore(mystars_.child("_starSymbol"), star_txt_);
}

void Header::centreStars()
{
    centred_ = true;
    mystars_.x = child("counterCentre").x;
    // Realigns the amount already shown, since centred_ takes effect only in showStars().
    header_reload();
}

void Header::listen(std::function<void()> onMine, std::function<bool()> isBlocked)
{
    const auto listenTo = [&](DisplayObject& button, std::function<void()> action) {
        myClickManager().addEventListener(button, [isBlocked, action = std::move(action)] {
            // Asked at each tap, not at registration. An empty function must be ruled out first,
            // as calling it would throw.
            if (!isBlocked || !isBlocked())
                action();
        });
    };
    listenTo(child("jisha_btn"), [] {
        playClick();
        Main::getInstance()._jisha_btn();
    });
    listenTo(child("setting_btn"), [] {
        playClick();
        Main::getInstance()._setting_btn();
    });
    if (onMine)
        listenTo(saikutsu_btn_, std::move(onMine));
}

}  // namespace velmora
