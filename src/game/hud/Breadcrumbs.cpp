/*
 * Stores the place to be shown at once but writes it to the text fields later, so that the old
 * text is not swapped in full view. `show` picks the clip that has to play, and `breadcrumb_loop`
 * runs it until it reaches its first frame, where `writeTexts` fills in both names. Without the
 * loop being called, a new place never appears.
 */
#include "game/hud/Breadcrumbs.h"

#include "common/MyUtil.h"
#include "engine/TextField.h"
#include "system/Services.h"

namespace velmora {
namespace {

constexpr auto kActiveColor = engine::Color::rgb(0xFFFFA7);
constexpr auto kInactiveColor = engine::Color::rgb(0x999999);
constexpr double kPressedLightness = -0.3;

engine::TextField& captionOf(const engine::Clip& crumb)
{
    return crumb.child<engine::TextField>("midashi_txt");
}

void changeColor(engine::TextField& field, engine::Color color)
{
    auto style = field.style();
    style.color = color;
    field.setStyle(style);
}

}  // namespace

Breadcrumbs::Breadcrumbs() : Clip("Breadcrumbs"), in_(child<Clip>("_in")), galaxies_(in_.child<Clip>("_galaxies"))
{
    y -= Main::getInstance().verticalMargin();
    stopAll();
}

void Breadcrumbs::show(const std::string& galaxy, const std::string& planet)
{
    // `galaxy_` is empty before the first call, so even a blank galaxy counts as a change then and
    // the texts get written. A new galaxy plays the outer clip, which contains the inner one. A
    // new planet alone does not replace a change that is still waiting, as that one will write the
    // newest names anyway.
    if (galaxy != galaxy_)
        changing_ = &in_;
    else if (planet != planet_ && !changing_)
        changing_ = &galaxies_;
    galaxy_ = galaxy;
    planet_ = planet;
    // The constructor stopped the strip on frame 1; the first call sets it going, and later calls
    // leave it alone.
    if (currentFrame() == 1)
        play();
}

void Breadcrumbs::breadcrumb_reload(int groupNo, int planetNo)
{
    if (groupNo <= 0) {
        show("");
        return;
    }
    std::string planet;
    if (planetNo != 0)
        planet =
            planetNo == kSpecialPlanetNo ? pro().getSpecialPlanetName(groupNo) : pro().getPlanetName(groupNo, planetNo);
    show(std::string{pro().getCategolyName(groupNo)}, planet);
}

void Breadcrumbs::breadcrumb_loop()
{
    // While one clip plays, the other is held at its "viewFrame", so that only the changed part
    // moves.
    if (!changing_)
        return;
    (changing_ == &in_ ? galaxies_ : in_).gotoAndStop("viewFrame");
    changing_->play();
    if (changing_->currentFrame() == 1)
        writeTexts();
}

void Breadcrumbs::writeTexts()
{
    const std::string galaxy = galaxy_.value_or("");
    captionOf(crumb(Crumb::Galaxy)).setText(galaxy);
    captionOf(crumb(Crumb::Planet)).setText(planet_);
    // The planet's crumb lies inside `galaxies_`, so a blank galaxy hides it too, whatever the
    // planet's name.
    galaxies_.visible = !MyUtil::trim(galaxy).empty();
    crumb(Crumb::Planet).visible = !MyUtil::trim(planet_).empty();
    // Ends the waiting, so the loop does nothing until `show` finds another change.
    changing_ = nullptr;
}

void Breadcrumbs::listen(std::function<void()> onUniverse, std::function<void()> onGalaxy)
{
    myClickManager().addEventListener(crumb(Crumb::Universe), std::move(onUniverse));
    if (onGalaxy)
        myClickManager().addEventListener(crumb(Crumb::Galaxy), std::move(onGalaxy));
    // Registering has reset the press lightness.
    for (const auto which : {Crumb::Universe, Crumb::Galaxy})
        setActive(which, active_[which]);
}

void Breadcrumbs::setActive(Crumb which, bool active)
{
    // The state is kept so that `listen` can apply it again after registering.
    active_[which] = active;
    changeColor(captionOf(crumb(which)), active ? kActiveColor : kInactiveColor);
    myClickManager().setDownMeido(crumb(which), active ? kPressedLightness : 0);
}

engine::Clip& Breadcrumbs::crumb(Crumb which) const
{
    // The enum's values are part of the clips' names: Universe is "listMC_1" in the outer clip,
    // Galaxy and Planet are "listMC_2" and "listMC_3" in the inner one. Renumbering the enum would
    // break the lookup.
    return (which == Crumb::Universe ? in_ : galaxies_)
        .child<Clip>("listMC_" + std::to_string(static_cast<int>(which)));
}

}  // namespace velmora
