/*
 * Folds a price menu out of the level-up button and back into it, and fills it with the yields of
 * the current and the next level. A call to reset puts both clips into the closed state for a
 * planet; from there open_upgrade_btn and upgrade_cancel flip isOpen_ and share a single tween,
 * and each ignores calls while that tween runs. The button comes back through play_loop, once the
 * folding has ended. Prices and yields are written at opening only, so an open menu does not
 * follow later changes.
 */
#include "game/planet/LevelUpMenu.h"

#include "common/MyUtil.h"
#include "engine/TextField.h"
#include "game/hud/Figures.h"
#include "game/planet/FadingBox.h"
#include "game/planet/PlanetLookup.h"
#include "system/Services.h"

namespace velmora {
namespace {

using engine::Clip;
using engine::Property;
using engine::TextField;

constexpr engine::Point kMenuPosition{320, 712};
constexpr double kMenuSeconds = 0.2;
constexpr double kFoldedScale = 0.1;

bool canLevelUp(const PlanetData& planet)
{
    // rankupStateOf answers None for a special planet, so the special check has to stand on its
    // own.
    return !planet.isSpecial() && !planet.isMaxLv() && rankupStateOf(planet) == RankupState::None;
}

}  // namespace

// The side "before" leads to b_star and bt_star, "after" to a_star and at_star. The key is kept as
// a view, so it must outlive the column, as the literals passed below do.
LevelUpMenu::Column::Column(Clip& table, const std::string& side, std::string_view key)
    : rate_(table.child<TextField>(side + "_cap_txt")), capacity_(table.child<TextField>(side + "_time_txt")),
      rateStar_(table.child(side.substr(0, 1) + "_star")), capacityStar_(table.child(side.substr(0, 1) + "t_star")),
      capacityRp_(capacity_), key_(key)
{
}

void LevelUpMenu::Column::show(const PlanetData& planet, int level)
{
    // With a limit of 10, a planet at level 10 gets figures in the first column and dashes in the
    // second, which is asked for level 11. Level 0 gives dashes too.
    const bool exists = level >= 1 && level <= planet.getLimitLv();
    rateStar_.visible = capacityStar_.visible = exists;
    if (!exists) {
        rate_.setText("----");
        capacity_.setText("----");
        return;
    }
    rate_.setText(yieldText(planet, planet.getMyDataBase().getCreatePerSec(level)) + "/초");
    capacityRp_.replace({{key_, yieldText(planet, planet.getProductLimit(level))}});
    placeBefore(rateStar_, rate_);
    placeBefore(capacityStar_, capacity_);
}

LevelUpMenu::LevelUpMenu(Clip& upgrade_btn, Clip& menu_box)
    : upgrade_btn_(upgrade_btn), menu_box_(menu_box), buy_btn_(menu_box.child<Clip>("upgrade_btn")),
      moneyCostRp_(buy_btn_.child<TextField>("cost_txt")), before_(menu_box.child<Clip>("_normal"), "before", "BBBB"),
      after_(menu_box.child<Clip>("_normal"), "after", "AAAA")
{
}

void LevelUpMenu::reset(const PlanetData& planet)
{
    // Stopped first, so that a motion begun for the planet shown before cannot go on moving the
    // menu.
    upgrade_menuTw_.stop();
    isOpen_ = false;
    menu_box_.visible = false;
    upgrade_btn_.visible = canLevelUp(planet);
}

void LevelUpMenu::play_loop(const PlanetData& planet)
{
    if (!isOpen_ && !upgrade_menuTw_.isPlaying() && canLevelUp(planet))
        upgrade_btn_.visible = true;
}

void LevelUpMenu::open_upgrade_btn(const PlanetData& planet)
{
    if (isOpen_ || upgrade_menuTw_.isPlaying())
        return;
    // The click comes before the check for a running construction, so a tap is answered even when
    // the menu then stays shut.
    playClick();
    if (rankupStateOf(planet) != RankupState::None)
        return;

    isOpen_ = true;
    upgrade_btn_.visible = false;
    menu_box_reload(planet);
    menu_box_.visible = true;
    // moveTo names only end values, so the place, size and alpha set here are where the unfolding
    // starts.
    menu_box_.setPosition(upgrade_btn_.position());
    menu_box_.setScale(kFoldedScale);
    menu_box_.alpha = 0;
    upgrade_menuTw_.start(moveTo(kMenuPosition + engine::Point{0, FadingBox::displayShift()}, 1, 1, engine::Ease::Out));
}

void LevelUpMenu::upgrade_cancel()
{
    if (!isOpen_ || upgrade_menuTw_.isPlaying())
        return;
    playRefusal();
    // Cleared when the folding starts, not when it ends. Until then the running tween is what
    // keeps the button hidden and further taps out.
    isOpen_ = false;
    upgrade_menuTw_.start(moveTo(upgrade_btn_.position(), kFoldedScale, 0, engine::Ease::In),
                          [this] { menu_box_.visible = false; });
}

void LevelUpMenu::menu_box_reload(const PlanetData& planet)
{
    const double price = planet.getUpgradeCost();
    // A price equal to the money at hand counts as affordable.
    moneyCostRp_.replace({{"DDDD", priceMarkup(MyUtil::numberFormat(price), price <= savedata().money())}});
    placeBefore(buy_btn_.child("starSymbol"), buy_btn_.child("cost_txt"));
    buy_btn_.visible = !planet.isMaxLv();

    menu_box_.child("_normal").visible = !planet.isSpecial();
    before_.show(planet, planet.getMyLevel());
    after_.show(planet, planet.getMyLevel() + 1);
}

engine::Motion LevelUpMenu::moveTo(engine::Point place, double scale, double alpha, engine::Ease ease) const
{
    engine::Motion motion{menu_box_, kMenuSeconds, ease};
    return motion.to(Property::X, place.x)
        .to(Property::Y, place.y)
        .to(Property::Scale, scale)
        .to(Property::Alpha, alpha);
}

}  // namespace velmora
