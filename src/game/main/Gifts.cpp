/*
 * Turns a reward into stars that fly to the header while the balance is raised and saved at once.
 * The dialog calls back when its present opens, which plays the sound and enters toGiftsTween();
 * the scene can enter there directly with a source of its own.
 */
#include "game/main/Gifts.h"

#include "game/hud/StarFlight.h"
#include "game/main/GetStarMC.h"
#include "game/main/Ufo_pop.h"
#include "system/Services.h"

namespace velmora {
namespace {

constexpr int kGiftStars = 15;

}  // namespace

Gifts::Gifts(engine::Container& scene, Header& header)
    : header_(header), ufo_pop_(scene.child<Ufo_pop>("ufo_pop")), flight_(scene.add<StarFlight>(header, kGiftStars)),
      getstarMC_(scene.add<GetStarMC>())
{
    ufo_pop_._init([this](const engine::DisplayObject& present, double reward) {
        playLightEffect();
        toGiftsTween(present, reward);
    });
}

void Gifts::touchUFO(std::function<void()> onClosed)
{
    playClick();
    ufo_pop_._start(std::move(onClosed));
    Main::getInstance().last_touchUFO_ts = engine::runtime().uptime();
}

void Gifts::playLightEffect() const
{
    soundMaster().playSE(SoundMaster::SE_GET_STAR);
}

void Gifts::toGiftsTween(const engine::DisplayObject& source, double reward)
{
    // The old balance is read first because the flight needs both ends of the count: with 1200
    // stars and a reward of 100 it plays from 1200 to 1300, while the saved balance is 1300
    // already.
    const double before = savedata().money();
    flight_.plan(source.toStage());
    flight_.play(before, before + reward);
    savedata().setMoney(before + reward);
    savedata()._save("gameScene toGiftsTween");
    getstarMC_.playAddStarMC(reward, header_);
}

void Gifts::play_loop()
{
    ufo_pop_.play_loop();
    flight_.header_animation_loop();
}

void Gifts::_remove()
{
    flight_.jumpToEnd();
    ufo_pop_._remove();
}

}  // namespace velmora
