#pragma once

#include "common/TextReplace.h"
#include "engine/Bitmap.h"
#include "engine/Clip.h"
#include "engine/Tween.h"

namespace velmora {

class PlanetData;

// The record of a planet or a special planet: how it looked and what it yielded at each level reached so far, and who
// lives there. It grows out of the object that was tapped, and serves any scene that places it.
class Shousai_pop : public engine::Clip {
public:
    Shousai_pop();

    // It asks nothing of the scene that places it, so binding has nothing to keep.
    void _init(const Clip& /*scene*/) {}
    void _view(const DisplayObject& target, const PlanetData& planet);
    // Ends the alien's walk after one round. In a scene that does not call it, a tapped alien walks on.
    void play_loop();
    void _remove();

private:
    void listen();
    void growOutOf(const DisplayObject& target);
    void showProfile();
    void showLevel(int level);
    void stepLevel();
    void tapAlien();
    void share() const;
    void close();
    void dropWalker();

    Clip& dialog_;
    DisplayObject& shade_;
    Clip& alienContainer_;
    engine::Bitmap& planetBmp_;
    const TextReplace timeRp_;
    const TextReplace profileRp_;
    const engine::Point home_;

    const PlanetData* planet_ = nullptr;
    int limitLevel_ = 1;
    int shownLevel_ = 1;
    std::shared_ptr<Clip> walker_;
    engine::Tween openTw_;
    engine::Tween closeTw_;
};

}  // namespace velmora
