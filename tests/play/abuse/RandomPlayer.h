#pragma once

#include "drive/Driver.h"
#include "play/abuse/Auditor.h"
#include "play/abuse/Chance.h"

#include <deque>
#include <functional>
#include <map>
#include <set>

namespace velmora::test {

// What random players have done and seen.
struct Tally {
    Tally();

    long frames = 0;
    std::map<std::string_view, int> acts;
    // How often each screen, view and dialog has come up; those that never did are listed too.
    std::map<std::string_view, int> visits;
};
std::ostream& operator<<(std::ostream& out, const Tally& tally);

// Plays a launched game without sense or patience, with everything that a person can do to a phone. It audits the
// progress after every touch and frame; a loss throws, as do the game's own errors, the caught ones included.
class RandomPlayer {
public:
    RandomPlayer(drive::Driver& game, std::uint64_t seed, Tally& tally);

    void play(int frames);
    // From wherever it is to the main screen and on into a planet, by taps alone. Throws if there is no way.
    void findPlanet();
    // Its last acts, for the message of a failure.
    std::string story() const;

private:
    struct Control {
        std::string path;
        engine::Point point;
        bool isCovered;
    };
    // A step towards somewhere: while `in` is shown, to tap `control` if it is open, or, with no control, to wait.
    struct Way {
        Way(const char* control) : in(control), control(control) {}
        Way(const char* in, std::string_view control) : in(in), control(control) {}
        static Way waitIn(const char* view) { return {view, {}}; }

        std::string_view in;
        std::string_view control;
    };

    void act();
    void tapControl();
    void tapAnywhere() { tap(anywhere()); }
    void doubleTap();
    void drum();
    void mash();
    void hold();
    void drag();
    void pinch();
    void wait() { step(chance_.between(10, 90)); }
    void idle();
    void suspendForSeconds() { suspendFor(chance_.between(0, 400)); }
    void suspendForHours() { suspendFor(chance_.between(900, 200'000)); }
    void setClockForward();
    void setClockBack();
    void kill();
    void quit();
    void seek();

    void suspendFor(int seconds);
    void relaunch();
    void tap(engine::Point point);
    void press(engine::Point point);
    void release();
    void step(int frames);
    void audit();

    void tapUntilIn(std::string_view scene, const std::vector<Way>& ways);
    bool tapUntil(const std::function<bool()>& isThere, const std::vector<Way>& ways, int mostTurns, int mostIdleTurns);
    bool tapOpen(const drive::Survey& survey, std::string_view path);
    drive::Survey look();
    std::optional<Control> controlAt(const drive::Sighting& sighting);
    std::vector<Control> controls();
    engine::Point someControl();
    engine::Point anywhere();
    void note(std::string_view what);

    drive::Driver& game_;
    Chance chance_;
    Tally& tally_;
    Auditor auditor_;
    std::set<std::string_view> inSight_;
    std::deque<std::string> story_;
    std::string caughtError_;
    engine::Connection tracing_;
};

}  // namespace velmora::test
