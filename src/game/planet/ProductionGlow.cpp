/*
 * Turns a planet's state into an aura, a hum and falling stars. Calling reset picks the clips by
 * the planet's shape and leaves them at rest; it must come before aura_loop, which uses the aura
 * without a null check. Each aura_loop then either keeps the glow going or lets it run out.
 */
#include "game/planet/ProductionGlow.h"

#include "game/planet/AuraMC.h"
#include "game/planet/FadingBox.h"
#include "game/planet/PlanetLookup.h"
#include "system/Services.h"

namespace velmora {
namespace {

using engine::Clip;

struct Look {
    std::string_view aura;
    std::string_view drop;
};

Look lookOf(PlanetShape shape)
{
    switch (shape) {
    case PlanetShape::Twins: return {"GeminiAura", "drop_twinMC"};
    case PlanetShape::BlackHole: return {"BlackAura", "drop_blackholeMC"};
    case PlanetShape::Disc: break;
    }
    return {"NormalAura", "drop_normalMC"};
}

}  // namespace

ProductionGlow::ProductionGlow(Clip& scene)
    : scene_(scene), auraContainer_(scene.child<Clip>("auraContainer")),
      droppingMC_(&scene.child<Clip>(lookOf(PlanetShape::Disc).drop))
{
    // The stars follow the bottle down on a tall display.
    for (const auto shape : {PlanetShape::Disc, PlanetShape::Twins, PlanetShape::BlackHole})
        scene_.child(lookOf(shape).drop).y += FadingBox::displayShift();
}

void ProductionGlow::reset(const PlanetData& planet)
{
    const auto look = lookOf(shapeOf(planet));
    // The old clip must be hidden before the pointer moves on, or its stars would stay on screen.
    droppingMC_->visible = false;
    droppingMC_ = &scene_.child<Clip>(look.drop);

    if (!aura_ || aura_->symbol() != look.aura) {
        aura_ = engine::make<AuraMC>(look.aura);
        // On its last frame the aura counts as faded out, so a planet that is not producing does
        // not play it.
        aura_->gotoAndStop(aura_->totalFrames());
        auraContainer_.removeChildren();
        auraContainer_.addChild(aura_);
    }
    pause();
}

void ProductionGlow::pause()
{
    soundMaster().stopSE(SoundMaster::SE_CREATE_STAR);
    if (aura_)
        aura_->hideAndStop();
}

void ProductionGlow::aura_loop(const PlanetData& planet)
{
    const bool isProducing = rankupStateOf(planet) == RankupState::None && planet.getNokoriSecond() > 0;
    droppingMC_->visible = isProducing;
    if (isProducing)
        keepGlowing();
    else
        fadeOut();
}

void ProductionGlow::keepGlowing()
{
    aura_->keepLooping();
    // The hum starts only together with an aura at rest, so repeated calls do not start it again.
    if (aura_->isPlaying())
        return;
    aura_->visible = true;
    aura_->play();
    soundMaster().playSE(SoundMaster::SE_CREATE_STAR);
}

// Plays the aura on to its last frame, then pauses it once; being hidden after that, it is not
// paused again.
void ProductionGlow::fadeOut()
{
    if (!aura_->isOnLastFrame())
        aura_->play();
    else if (aura_->visible)
        pause();
}

}  // namespace velmora
