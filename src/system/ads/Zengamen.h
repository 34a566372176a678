#pragma once

#include "engine/Clip.h"
#include "system/Main.h"

namespace velmora {

// The publisher's full-screen promotion on the title screen. It reports to `Main` when it has closed.
class Zengamen : public engine::Clip {
public:
    explicit Zengamen(Main& main) : main_(main) {}

    // The backdrop's.
    void set_alpha(double backdropAlpha) { alpha = backdropAlpha; }
    void _start() {}
    void call_zengamen_stop(int flag) { main_.call_zengamen_stop(flag); }
    // From its start, loading included, until it closes or fails.
    bool isShown() const { return parent() != nullptr; }

private:
    Main& main_;
};

}  // namespace velmora
