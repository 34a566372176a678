/*
 * Hands calls on to sounds looked up by id, and passes the frame signal to both registries so that
 * envelopes advance. nowBGM_ points into the music_ map; it stays valid because map nodes do not
 * move and no method here erases one. Pausing leaves the track current, which is how rePlayBGM()
 * finds it again.
 */
#include "system/sound/MySoundManager.h"

#include "engine/Runtime.h"

#include <stdexcept>

namespace velmora {

MySoundManager::MySoundManager()
{
    // The handler captures this, so the manager must stay at one address; copying is deleted.
    followingEnvelopes_ = engine::runtime().onFrame.connect([this] {
        forEach(music_, &MySound::sound_loop);
        forEach(effects_, &MySound::sound_loop);
    });
}

void MySoundManager::addSE(std::string_view id, std::string_view symbol, double startTime, int loops, double volume,
                           bool preload)
{
    // For a taken id try_emplace builds no sound, so a duplicate is not preloaded either.
    if (!id.empty())
        effects_.try_emplace(std::string{id}, symbol, startTime, loops, volume, preload);
}

void MySoundManager::addBGM(std::string_view id, std::string_view symbol, double startTime, int loops, double volume,
                            bool preload)
{
    if (!id.empty())
        music_.try_emplace(std::string{id}, symbol, startTime, loops, volume, preload);
}

void MySoundManager::playBGM(std::string_view id, bool /*fadeIn*/, double /*fadeSeconds*/)
{
    // An unknown id throws here, before the current track is touched.
    auto& track = named(music_, id);
    if (&track == nowBGM_)
        return;
    stopBGM();
    nowBGM_ = &track;
    track._play();
}

void MySoundManager::stopBGM()
{
    if (auto* track = std::exchange(nowBGM_, nullptr))
        track->_stop();
}

void MySoundManager::chudanBGM()
{
    if (nowBGM_)
        nowBGM_->_chudan();
}

void MySoundManager::rePlayBGM()
{
    if (nowBGM_)
        nowBGM_->_rePlay();
}

void MySoundManager::resetBGM(std::string_view id)
{
    auto& track = named(music_, id);
    track._reset_vol();
    // It has stopped, and could not be played again while it counted as current.
    if (&track == nowBGM_)
        nowBGM_ = nullptr;
}

MySound& MySoundManager::named(Registry& registry, std::string_view id)
{
    const auto found = registry.find(id);
    if (found == registry.end())
        throw std::invalid_argument{"No sound has the id \"" + std::string{id} + '"'};
    return found->second;
}

void MySoundManager::forEach(Registry& registry, void (MySound::*operation)())
{
    for (auto& [id, sound] : registry)
        (sound.*operation)();
}

void MySoundManager::setMuted(Registry& registry, bool muted)
{
    for (auto& [id, sound] : registry)
        sound.setMuted(muted);
}

}  // namespace velmora
