#pragma once

#include "engine/Clip.h"
#include "system/ads/HostedPage.h"

namespace velmora {

class Main;

// The publisher's full-screen promotion on the title screen: a web page in a frame with a close button. It gives the
// page three seconds, and after one failure does not try again in this run. It reports each outcome to `Main`.
class Zengamen : public engine::Clip {
public:
    // Kinds above 1 have the frame's second design.
    explicit Zengamen(Main& main, int kind = 0);

    // The backdrop's.
    void set_alpha(double backdropAlpha = 0.6) { haikei_.alpha = backdropAlpha; }
    void _start();
    void call_zengamen_stop(int flag);
    // From its start, loading included, until it closes or fails.
    bool isShown() const { return parent() != nullptr; }

private:
    void _complete();
    void _error();
    void _abortLoading();
    void _close_btn() { call_zengamen_stop(0); }
    void leave();

    Main& main_;
    engine::Clip& ad_waku_;
    engine::Clip& haikei_;
    engine::Clip& loading_;
    HostedPage adZengamen_;
    bool givenUp_ = false;
    engine::Connection timeOut_;
    engine::Connection closing_;
};

}  // namespace velmora
