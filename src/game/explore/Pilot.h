#pragma once

#include "engine/Clip.h"

namespace velmora {

// The professor at the controls, with his speech balloon. He talks while the ship stands still and keeps a lookout
// while it flies.
class Pilot {
public:
    enum class Message { Standby, GalaxyEnd, AllComplete, SearchEnd };

    Pilot(engine::Clip& aliens, engine::Clip& fukidashi);

    void say(Message message);
    void keepLookout();
    // He is prone to travel sickness.
    void feelGear(int gear);
    void cheer() { rest("happy"); }

private:
    void rest(std::string_view mood);
    void hideBalloon();

    engine::Clip& aliens_;
    engine::Clip& fukidashi_;
};

}  // namespace velmora
