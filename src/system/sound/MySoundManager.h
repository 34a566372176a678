#pragma once

#include "system/sound/MySound.h"

namespace velmora {

// Keeps sounds by id in two registries: effects, which sound together, and music, of which one track is current. Either
// registry is muted, paused and resumed as a whole. An id that is not registered is an error.
class MySoundManager {
public:
    // Gains; 1 is as recorded.
    static constexpr double VOLME_0 = 0;
    static constexpr double VOLME_10 = 0.1;
    static constexpr double VOLME_20 = 0.2;
    static constexpr double VOLME_30 = 0.3;
    static constexpr double VOLME_40 = 0.4;
    static constexpr double VOLME_50 = 0.5;
    static constexpr double VOLME_60 = 0.6;
    static constexpr double VOLME_70 = 0.7;
    static constexpr double VOLME_80 = 0.8;
    static constexpr double VOLME_90 = 0.9;
    static constexpr double VOLME_100 = 1;
    static constexpr double VOLME_110 = 1.1;
    static constexpr double VOLME_120 = 1.2;
    static constexpr double VOLME_130 = 1.3;
    static constexpr double VOLME_140 = 1.4;
    static constexpr double VOLME_150 = 1.5;
    static constexpr double VOLME_160 = 1.6;
    static constexpr double VOLME_170 = 1.7;
    static constexpr double VOLME_180 = 1.8;
    static constexpr double VOLME_190 = 1.9;
    static constexpr double VOLME_200 = 2;
    static constexpr double VOLME_210 = 2.1;
    static constexpr double VOLME_220 = 2.2;
    static constexpr double VOLME_230 = 2.3;
    static constexpr double VOLME_240 = 2.4;
    static constexpr double VOLME_250 = 2.5;

    MySoundManager();
    MySoundManager(const MySoundManager&) = delete;
    MySoundManager& operator=(const MySoundManager&) = delete;

    // An empty id, or one that is taken, is ignored. `startTime` is in milliseconds.
    void addSE(std::string_view id, std::string_view symbol, double startTime, int loops, double volume,
               bool preload = false);
    void addBGM(std::string_view id, std::string_view symbol, double startTime, int loops, double volume,
                bool preload = false);

    // Nothing happens when the track is current already, even if it is paused. Music never fades in: the last two
    // arguments have no effect.
    void playBGM(std::string_view id, bool fadeIn = false, double fadeSeconds = 1);
    void stopBGM();
    void chudanBGM();
    void rePlayBGM();
    void volOffBGM() { setMuted(music_, true); }
    void volOnBGM() { setMuted(music_, false); }

    void playSE(std::string_view id) { named(effects_, id)._play(); }
    void stopSE(std::string_view id) { named(effects_, id)._stop(); }
    void stopSEAll() { forEach(effects_, &MySound::_stop); }
    void chudanSEAll() { forEach(effects_, &MySound::_chudan); }
    void rePlaySEAll() { forEach(effects_, &MySound::_rePlay); }
    void volOffSE() { setMuted(effects_, true); }
    void volOnSE() { setMuted(effects_, false); }

    // Volume envelopes; times are in milliseconds.
    void startVolSE(std::string_view id, double volume) { named(effects_, id)._start_vol(volume); }
    void endVolSE(std::string_view id, double volume) { named(effects_, id)._end_vol(volume); }
    void insertVolSE(std::string_view id, double time, double volume) { named(effects_, id)._insert_vol(time, volume); }
    void resetSE(std::string_view id) { named(effects_, id)._reset_vol(); }
    void startVolBGM(std::string_view id, double volume) { named(music_, id)._start_vol(volume); }
    void endVolBGM(std::string_view id, double volume) { named(music_, id)._end_vol(volume); }
    void insertVolBGM(std::string_view id, double time, double volume) { named(music_, id)._insert_vol(time, volume); }
    void resetBGM(std::string_view id);

private:
    using Registry = std::map<std::string, MySound, std::less<>>;

    static MySound& named(Registry& registry, std::string_view id);
    static void forEach(Registry& registry, void (MySound::*operation)());
    static void setMuted(Registry& registry, bool muted);

    Registry effects_;
    Registry music_;
    MySound* nowBGM_ = nullptr;
    engine::Connection followingEnvelopes_;
};

}  // namespace velmora
