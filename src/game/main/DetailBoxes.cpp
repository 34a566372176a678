/*
 * Describes one planet in whichever of two boxes suits it. detail_reload() remembers the planet's
 * numbers and fills the box; refresh() and setVisible() later work from those numbers, so it has
 * to run before them. Filling and showing are separate steps, which lets a hidden box be refreshed
 * without appearing.
 */
#include "game/main/DetailBoxes.h"

#include "common/MyUtil.h"
#include "data/Moves.h"
#include "engine/TextField.h"
#include "system/Services.h"

namespace velmora {
namespace {

void write(const engine::Clip& box, std::string_view field, std::string_view text)
{
    box.child<engine::TextField>(field).setText(text);
}

void writeTitle(const engine::Clip& box, const PlanetData& planet)
{
    write(box, "name_txt", planet.getMyName());
    write(box, "lv_txt", "Lv." + std::to_string(planet.getMyLevel()));
}

}  // namespace

DetailBoxes::DetailBoxes(const engine::Container& scene)
    : detailBox_(scene.child<engine::Clip>("detailBox")), sp_detail_box_(scene.child<engine::Clip>("sp_detail_box")),
      timeRp_(detailBox_.child<engine::TextField>("time_txt"))
{
}

void DetailBoxes::listen(std::function<void()> onPlanetBox, std::function<void()> onSpecialBox)
{
    myClickManager().addEventListener(detailBox_, std::move(onPlanetBox));
    myClickManager().addEventListener(sp_detail_box_, std::move(onSpecialBox));
}

void DetailBoxes::detail_reload(int groupNo, int planetNo)
{
    // Stored even when a number is 0, so that a later setVisible(true) does not bring the previous
    // planet's box back.
    planet_ = {groupNo, planetNo};
    // Zeros are sorted out before the lookup. They and a planet without data both end in hidden
    // boxes.
    const auto* planet = groupNo != 0 && planetNo != 0 ? savedata().getPlanetData(groupNo, planetNo) : nullptr;
    if (!planet)
        setVisible(false);
    else if (planet->isSpecial())
        fillSpecial(*planet);
    else
        fillOrdinary(*planet);
}

void DetailBoxes::fillSpecial(const PlanetData& planet)
{
    // The special planet of the last galaxy speeds up every galaxy; the others affect only their
    // own, and the text says which.
    const bool reachesAll = planet.getMyGroup() == Pro::GROUP_NUM;
    writeTitle(sp_detail_box_, planet);
    write(sp_detail_box_, "per_txt", "×" + std::to_string(planet.bonusPercent()) + "％");
    write(sp_detail_box_, "eikyo_txt", reachesAll ? "모든 은하의 전체 생산속도" : "이 은하의 전체 생산속도");
}

void DetailBoxes::fillOrdinary(const PlanetData& planet)
{
    const auto [groupNo, planetNo] = planet_;
    const auto construction = savedata().getRankupFlg(groupNo, planetNo);
    writeTitle(detailBox_, planet);
    detailBox_.child("starSymbol").visible = construction == RankupState::None;
    detailBox_.child("buildSymbol").visible = construction != RankupState::None;

    // During construction the amount's field holds the state instead, and the time is what the
    // building work still needs. The early return keeps the storage figures from overwriting them.
    if (construction != RankupState::None) {
        write(detailBox_, "star_txt", construction == RankupState::Building ? "공사 중" : "공사완료");
        showTime(savedata().rankupSecondsLeft(groupNo, planetNo));
        return;
    }
    // The stored amount is shown with the galaxy's bonus.
    write(detailBox_, "star_txt", MyUtil::numberFormat(moves::withBonus(savedata(), groupNo, planet.getNowProduct())));
    // With no seconds left the storage is full, and a message replaces the countdown.
    if (planet.getNokoriSecond() > 0)
        showTime(planet.getNokoriSecond());
    else
        write(detailBox_, "time_txt", "가득 찼습니다.");
}

void DetailBoxes::showTime(int seconds)
{
    const auto time = MyUtil::secToArray(seconds);
    timeRp_.replace({{"AA", time[0]}, {"BB", time[1]}, {"CC", time[2]}});
}

void DetailBoxes::setVisible(bool shown)
{
    // The remembered number picks the box: a special planet shows one, an ordinary planet the
    // other, and 0 neither. The box not picked is hidden in the same call.
    const bool isSpecial = planet_.planetNo == kSpecialPlanetNo;
    detailBox_.visible = shown && !isSpecial && planet_.planetNo != 0;
    sp_detail_box_.visible = shown && isSpecial;
}

// Chooses the box by the number passed in, not by the remembered planet.
void DetailBoxes::place(engine::Point onStage, int planetNo)
{
    (planetNo == kSpecialPlanetNo ? sp_detail_box_ : detailBox_).setPosition(onStage);
}

}  // namespace velmora
