/*
 * Fills the box from the save on each reload(), so it must be called again after the level or the
 * experience changes.
 */
#include "game/mine/MineLevelBox.h"

#include "engine/TextField.h"
#include "system/Services.h"

namespace velmora {

using engine::TextField;

MineLevelBox::MineLevelBox(engine::Clip& box)
    : next_txt_(box.child<TextField>("next_txt")), level_(box.child<TextField>("level_txt")), next_(next_txt_),
      effect_(box.child<TextField>("effect_txt"))
{
}

void MineLevelBox::reload()
{
    const auto& saved = savedata();
    const int level = saved.getDiamondLv();
    level_.replace({{"XX", std::to_string(level)}});
    // Shows what is missing: 50 needed and 20 held gives 30. The last level has no next
    // requirement to look up.
    if (saved.hasNextDiamondLv(level))
        next_.replace({{"XXX", std::to_string(saved.getMustDiamondExp(level) - saved.getDiamondExp())}});
    else
        next_txt_.setText("최대 레벨입니다.");
    effect_.replaceTime(saved.getDiamondEffective(level));
}

}  // namespace velmora
