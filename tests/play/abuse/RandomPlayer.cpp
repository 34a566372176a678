#include "play/abuse/RandomPlayer.h"

#include "data/Pro.h"
#include "data/Savedata.h"
#include "engine/Container.h"
#include "engine/Viewport.h"
#include "system/Services.h"

#include <algorithm>
#include <array>
#include <ostream>

namespace velmora::test {
namespace {

using engine::Point;

// Every screen, view and dialog that a touch can lead to. The catalogue is not among them: no screen opens it.
constexpr std::array kPlaces{
    "TitleScene",   "GameScene",  "UpgradeScene", "ShopScene",       "ArtifactScene", "MiniLayerObserver",
    "solar_system", "group2",     "group3",       "group4",          "TutorialMovie", "LetsMovie",
    "Setting_pop",  "Push_pop",   "Ufo_pop",      "Galaxy_pop",      "Review_pop",    "Rankup_pop",
    "Living_pop",   "Kansei_pop", "Shousai_pop",  "DiamondLvup_pop", "Diamond_pop",   "InterAdMC",
    "Zengamen",     "Appjisha",
};

constexpr int kFramesPerDrawList = 16;
constexpr int kLongestClockJumpMinutes = 3 * 24 * 60;
constexpr std::size_t kStoryLength = 25;

// The traces of a sound run. Any other is an error that the game has caught and kept quiet about.
bool isRoutine(std::string_view trace, bool hasPublisher)
{
    // The sample list of other apps links to a local file, which the game is right to refuse.
    if (trace.starts_with("webOpen: refused "))
        return hasPublisher;
    return trace.starts_with("AdXANE: ") || trace.starts_with("TweetANE: ") || trace.starts_with("web view: ");
}

}  // namespace

Tally::Tally()
{
    for (const auto* place : kPlaces)
        visits[place] = 0;
}

std::ostream& operator<<(std::ostream& out, const Tally& tally)
{
    out << tally.frames << " frames";
    for (const auto* counts : {&tally.acts, &tally.visits}) {
        out << '\n';
        for (const auto& [name, count] : *counts)
            out << name << ": " << count << "; ";
    }
    return out;
}

RandomPlayer::RandomPlayer(drive::Driver& game, std::uint64_t seed, Tally& tally)
    : game_(game), chance_(seed), tally_(tally), tracing_(game.record.onTrace.connect([this](std::string_view trace) {
          if (!isRoutine(trace, !game_.options.host.empty()))
              caughtError_ = trace;
      }))
{
    audit();
}

void RandomPlayer::play(int frames)
{
    for (const auto end = tally_.frames + frames; tally_.frames < end;) {
        act();
        // Mostly quicker than any animation, so that touches land in the middle of them.
        step(chance_.between(0, chance_.oneIn(3) ? 24 : 4));
        game_.record.log.clear();
        game_.record.extensionCalls.clear();
    }
}

void RandomPlayer::act()
{
    struct Act {
        std::string_view name;
        int perMille;
        void (RandomPlayer::*perform)();
    };
    static constexpr std::array kActs{
        Act{"tap a control", 536, &RandomPlayer::tapControl},
        Act{"tap anywhere", 90, &RandomPlayer::tapAnywhere},
        Act{"double tap", 100, &RandomPlayer::doubleTap},
        Act{"drum", 15, &RandomPlayer::drum},
        Act{"mash", 40, &RandomPlayer::mash},
        Act{"hold", 20, &RandomPlayer::hold},
        Act{"drag", 60, &RandomPlayer::drag},
        Act{"pinch", 30, &RandomPlayer::pinch},
        Act{"wait", 40, &RandomPlayer::wait},
        Act{"idle", 1, &RandomPlayer::idle},
        Act{"suspend for seconds", 20, &RandomPlayer::suspendForSeconds},
        Act{"suspend for hours", 4, &RandomPlayer::suspendForHours},
        Act{"clock forward", 28, &RandomPlayer::setClockForward},
        Act{"clock back", 8, &RandomPlayer::setClockBack},
        Act{"kill", 3, &RandomPlayer::kill},
        Act{"quit", 1, &RandomPlayer::quit},
        Act{"seek a place not yet seen", 4, &RandomPlayer::seek},
    };
    int lot = chance_.between(1, 1000);
    for (const auto& [name, perMille, perform] : kActs) {
        lot -= perMille;
        if (lot <= 0) {
            ++tally_.acts[name];
            note(name);
            (this->*perform)();
            return;
        }
    }
}

void RandomPlayer::tapControl()
{
    tap(someControl());
}

void RandomPlayer::doubleTap()
{
    const auto point = someControl();
    tap(point);
    step(chance_.between(0, 5));
    tap(point);
}

void RandomPlayer::drum()
{
    const auto point = someControl();
    for (int taps = chance_.between(5, 70); taps > 0; --taps)
        tap(point);
}

// Several controls between two frames, as a stalled host delivers them.
void RandomPlayer::mash()
{
    for (int taps = chance_.between(2, 4); taps > 0; --taps) {
        press(someControl());
        release();
    }
}

// The finger stays down through whatever comes next, until it lets go or presses again.
void RandomPlayer::hold()
{
    press(someControl());
    act();
    step(chance_.between(0, 40));
    release();
}

void RandomPlayer::drag()
{
    const auto from = chance_.oneIn(2) ? someControl() : anywhere();
    const auto to = chance_.oneIn(2) ? someControl() : anywhere();
    const int moves = chance_.between(1, 10);
    press(from);
    for (int move = 1; move <= moves; ++move) {
        game_.move(from + (to - from) * (static_cast<double>(move) / moves));
        step(chance_.between(0, 1));
    }
    release();
}

void RandomPlayer::pinch()
{
    static constexpr std::array kFactors{0.01, 0.5, 0.9, 1.0, 1.1, 2.0, 100.0};
    const double factor = chance_.among(kFactors);
    game_.runtime().input().cancel();
    for (int moves = chance_.between(1, 8); moves > 0; --moves) {
        game_.pinch(factor);
        step(1);
    }
}

// Sometimes for the three minutes that bring the interstitial.
void RandomPlayer::idle()
{
    step(chance_.oneIn(4) ? 4400 : 400);
}

void RandomPlayer::setClockForward()
{
    game_.moveClock(std::int64_t{60'000} * chance_.between(1, chance_.oneIn(2) ? 10 : kLongestClockJumpMinutes));
}

void RandomPlayer::setClockBack()
{
    game_.moveClock(std::int64_t{-60'000} * chance_.between(1, chance_.oneIn(2) ? 10 : kLongestClockJumpMinutes));
}

void RandomPlayer::kill()
{
    game_.kill();
    relaunch();
}

void RandomPlayer::quit()
{
    game_.quit();
    relaunch();
}

void RandomPlayer::suspendFor(int seconds)
{
    game_.suspend();
    game_.skip(seconds * 1000.0);
    // Timers get their turn in the background only now and then. With it, Android ends a game that is abandoned.
    if (chance_.oneIn(2))
        game_.frames(1);
    if (!game_.isRunning()) {
        relaunch();
        return;
    }
    game_.resume();
    audit();
}

void RandomPlayer::relaunch()
{
    game_.launch();
    audit();
}

void RandomPlayer::tap(Point point)
{
    press(point);
    step(1);
    release();
}

void RandomPlayer::press(Point point)
{
    game_.press(point);
    audit();
}

void RandomPlayer::release()
{
    game_.release();
    audit();
}

void RandomPlayer::step(int frames)
{
    for (; frames > 0; --frames) {
        game_.frames(1);
        audit();
        if (++tally_.frames % kFramesPerDrawList == 0)
            game_.drawList();
    }
}

void RandomPlayer::audit()
{
    if (!caughtError_.empty())
        throw std::runtime_error{"the game caught an error: " + caughtError_};
    auditor_.audit(savedata());
}

// Now and then one of the places that chance alone may miss and that it has not yet seen, the way a patient person
// gets there. It may not arrive, with a dialog in the way, say: it tries again later.
void RandomPlayer::seek()
{
    constexpr int kMostTurns = 60;
    constexpr int kMostIdleTurns = 6;
    struct Seeking {
        std::string_view place;
        bool (*isWithinReach)(const Savedata& save);
        double millisecondsToPass;  // before it sets out
        std::vector<Way> ways;
    };
    static const std::array kSeekings{
        // The UFO comes five minutes after the launch or after it was last caught, and into the solar system at once.
        Seeking{"Ufo_pop",
                [](const Savedata&) { return true; },
                300'000,
                {"ufo", Way::waitIn("solar_system"), "MiniLayer1", "fukan_btn", "back_btn", "start_btn"}},
        // The overview finds a galaxy once its special planet has come alive.
        Seeking{"Galaxy_pop",
                [](const Savedata& save) {
                    for (int galaxy = 1; galaxy <= Pro::GROUP_NUM; ++galaxy) {
                        if (save.getSpPlanetLv(galaxy) > 0 && !save.getFindGalaxyFlg(galaxy))
                            return true;
                    }
                    return false;
                },
                0,
                {"NewGalaxyMC", "fukan_btn", "back_btn", "start_btn"}},
        // Only a whole universe has the black hole's galaxy.
        Seeking{"group4",
                [](const Savedata& save) { return save.getFindGalaxyFlg(Pro::GROUP_NUM); },
                0,
                {"MiniLayer4", "fukan_btn", "back_btn", "start_btn"}},
        // A jewel every so many taps, and a level every few jewels.
        Seeking{"DiamondLvup_pop",
                [](const Savedata& save) { return save.hasNextDiamondLv(save.getDiamondLv()); },
                0,
                {"tapArea", "saikutsu_btn", "back_btn", "start_btn"}},
    };

    std::vector<const Seeking*> unseen;
    for (const auto& seeking : kSeekings) {
        if (tally_.visits.at(seeking.place) == 0 && seeking.isWithinReach(savedata()))
            unseen.push_back(&seeking);
    }
    if (unseen.empty())
        return;
    const auto* seeking = chance_.among(unseen);
    note("seek " + std::string{seeking->place});
    if (seeking->millisecondsToPass > 0)
        game_.skip(seeking->millisecondsToPass);
    tapUntil([&] { return inSight_.contains(seeking->place); }, seeking->ways, kMostTurns, kMostIdleTurns);
}

void RandomPlayer::findPlanet()
{
    note("find the way");
    tapUntilIn("GameScene", {"back_btn"});
    tapUntilIn("UpgradeScene", {"back_btn", "selectMC", "t_next_btn"});
}

void RandomPlayer::tapUntilIn(std::string_view scene, const std::vector<Way>& ways)
{
    constexpr int kMostTurns = 250;
    const auto isThere = [&] { return game_.scene() == scene && !sceneController().isCurtainShown(); };
    if (!tapUntil(isThere, ways, kMostTurns, kMostTurns))
        throw std::runtime_error{"no taps lead to " + std::string{scene} + " from " + game_.scene().value_or("?")};
}

// Like a patient person: answers whatever is in the way, or else takes the first of the ways that is open or waits
// where a way says so. It gives up after `mostTurns`, or after `mostIdleTurns` in a row with nothing to do; true if it
// got there.
bool RandomPlayer::tapUntil(const std::function<bool()>& isThere, const std::vector<Way>& ways, int mostTurns,
                            int mostIdleTurns)
{
    constexpr int kFramesPerTurn = 12;
    static constexpr std::array<std::string_view, 6> kAnswers{"close_btn", "ok_btn",   "deny_btn",
                                                              "skip_btn",  "tapAlpha", "LetsMovie"};
    for (int turn = 0, idleTurns = 0;; ++turn) {
        const auto survey = look();
        if (isThere())
            return true;
        if (turn == mostTurns || idleTurns == mostIdleTurns)
            return false;
        bool isBusy = std::ranges::any_of(kAnswers, [&](std::string_view path) { return tapOpen(survey, path); });
        for (auto way = ways.begin(); !isBusy && way != ways.end(); ++way) {
            if (survey.find(way->in))
                isBusy = way->control.empty() || tapOpen(survey, way->control);
        }
        idleTurns = isBusy || sceneController().isCurtainShown() ? 0 : idleTurns + 1;
        step(kFramesPerTurn);
    }
}

// Taps the control if it is shown and nothing covers it.
bool RandomPlayer::tapOpen(const drive::Survey& survey, std::string_view path)
{
    const auto sighting = survey.find(path);
    if (!sighting)
        return false;
    auto control = controlAt(*sighting);
    // A picture that takes no touches itself, such as a badge, lets them through to the 3D scene beneath it.
    if (!control)
        control = controlAt({.path = sighting->path, .bounds = sighting->bounds});
    if (!control || control->isCovered)
        return false;
    note(control->path);
    tap(control->point);
    return true;
}

drive::Survey RandomPlayer::look()
{
    auto survey = game_.survey();
    for (const std::string_view place : kPlaces) {
        if (!survey.find(place))
            inSight_.erase(place);
        else if (inSight_.insert(place).second)
            ++tally_.visits[place];
    }
    return survey;
}

std::optional<RandomPlayer::Control> RandomPlayer::controlAt(const drive::Sighting& sighting)
{
    const auto* object = sighting.object;
    if (object && !myClickManager().hitCheck(*object) && !object->name.ends_with("_btn"))
        return std::nullopt;
    const auto point = sighting.bounds.centre();
    const auto* hit = game_.runtime().stage().hitTest(point);
    const bool isOpen = hit && (object ? hit == object || hit->isInside(*object)
                                       : dynamic_cast<const engine::Viewport*>(hit) != nullptr);
    return Control{sighting.path, point, !isOpen};
}

std::vector<RandomPlayer::Control> RandomPlayer::controls()
{
    std::vector<Control> found;
    for (const auto& sighting : look().named()) {
        if (auto control = controlAt(sighting))
            found.push_back(std::move(*control));
    }
    return found;
}

// Now and then one that a dialog or the curtain covers.
Point RandomPlayer::someControl()
{
    auto choice = controls();
    if (!chance_.oneIn(8))
        std::erase_if(choice, [](const Control& control) { return control.isCovered; });
    // A replay of the opening takes long, and would otherwise fill most of the time.
    if (!chance_.oneIn(8))
        std::erase_if(choice, [](const Control& control) { return control.path.ends_with(".op_btn"); });
    if (choice.empty())
        return anywhere();
    // The UFO is rare and soon gone, so it catches the eye.
    const auto ufo = std::ranges::find_if(choice, [](const Control& control) {
        return control.path.ends_with(".myUFO") || control.path.ends_with(".ufo");
    });
    const auto& control = ufo != choice.end() && chance_.oneIn(2) ? *ufo : chance_.among(choice);
    note(control.path);
    return control.point;
}

Point RandomPlayer::anywhere()
{
    constexpr auto kArea = engine::kStageWithMargins;
    return {kArea.x + chance_.between(0, static_cast<int>(kArea.width)),
            kArea.y + chance_.between(0, static_cast<int>(kArea.height))};
}

void RandomPlayer::note(std::string_view what)
{
    story_.push_back("frame " + std::to_string(tally_.frames) + ": " + std::string{what});
    if (story_.size() > kStoryLength)
        story_.pop_front();
}

std::string RandomPlayer::story() const
{
    std::string text;
    for (const auto& line : story_)
        text += line + '\n';
    return text;
}

}  // namespace velmora::test
