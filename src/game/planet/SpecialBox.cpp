/*
 * Fills the box of a special planet: sp_menu_reload writes the reach and the bonus, then leaves
 * the line about the next level to showNextLevel.
 */
#include "game/planet/SpecialBox.h"

#include "engine/TextField.h"
#include "system/Services.h"

namespace velmora {

using engine::TextField;

SpecialBox::SpecialBox(engine::Clip& box)
    : FadingBox(box), exp_txt_(box.child<TextField>("exp_txt")), now_txt_(box.child<TextField>("now_txt")),
      spRep_(box.child<TextField>("scale_txt")), spCatRp_(box.child<TextField>("expMC.exp_txt")), spExpRp_(exp_txt_)
{
}

void SpecialBox::sp_menu_reload(const PlanetData& planet)
{
    const auto reach = Pro::getEikyoScaleName(planet.getMyGroup());
    spRep_.replace({{"AAAA", reach}});
    spCatRp_.replace({{"CCCC", reach}});
    now_txt_.setText(std::to_string(planet.bonusPercent()) + "%");
    showNextLevel(planet);
}

void SpecialBox::showNextLevel(const PlanetData& planet)
{
    // The shortfall is the next level's requirement minus the group's total in the save. A
    // requirement of 40 with a total of 33 puts 7 in place of XX; a total of 40 or more gives the
    // message that a level-up is possible.
    const int groupNo = planet.getMyGroup();
    const int missing = Pro::getSpLvMustExp(groupNo, planet.getMyLevel() + 1) - savedata().getCategolySumLv(groupNo);
    if (planet.isMaxLv())
        exp_txt_.setText("최대 레벨입니다.");
    else if (missing <= 0)
        exp_txt_.setText("레벨 업이 가능합니다.");
    else
        spExpRp_.replace({{"ANY", groupNo == Pro::GROUP_NUM ? "모든" : "이"}, {"XX", std::to_string(missing)}});
}

}  // namespace velmora
