#pragma once

#include "engine/Clip.h"
#include "system/Main.h"

namespace velmora {

// The page of the publisher's other apps. It reports to `Main` when it has closed.
class Appjisha : public engine::Clip {
public:
    Appjisha(Main& main, const engine::Picture& /*haikei*/, const engine::Picture& /*closeButton*/,
             const engine::Picture& /*title*/)
        : main_(main)
    {
    }

    void _start() {}
    void call_stop(int flag) { main_.call_appJisha_stop(flag); }
    bool isShown() const { return parent() != nullptr; }

private:
    Main& main_;
};

}  // namespace velmora
