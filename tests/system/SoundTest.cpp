/*
 * Checks how the sound master starts, repeats, pauses and mutes sounds, without any real audio.
 * The speakers below keep a list of the voices now alive, whose positions move when a test calls
 * pass(), and heard() turns that list into text to compare. The last test instead boots the whole
 * game, to check its own table of sounds.
 */
#include "system/sound/SoundMaster.h"

#include "support/BareRuntime.h"
#include "system/Shell.h"

#include <set>

namespace velmora::test {
namespace {

using testing::ElementsAre;

// Every sound lasts a second, and stands where the test puts it.
struct Speakers : BarePorts {
    static constexpr double kLength = 1000;

    // Enters itself in the speakers' list when made and leaves it when destroyed, so the list
    // holds exactly the living voices, oldest first. The pointers there do not own anything;
    // whoever called play() does.
    struct Sounding : engine::Voice {
        Sounding(Speakers& owner, std::string_view sound, double start, double gain)
            : owner(owner), sound(sound), at(start), gain(gain)
        {
            owner.voices.push_back(this);
        }
        ~Sounding() override { std::erase(owner.voices, this); }
        double position() const override { return at; }
        bool ended() const override { return at >= kLength; }
        void setGain(double value) override { gain = value; }

        Speakers& owner;
        std::string sound;
        double at;
        double gain;
    };

    double length(std::string_view) const override { return kLength; }
    std::unique_ptr<engine::Voice> play(std::string_view sound, double start, double gain, int) override
    {
        // Gives a test a sound that cannot be played.
        if (sound == "Broken")
            absent();
        return std::make_unique<Sounding>(*this, sound, start, gain);
    }

    std::vector<Sounding*> voices;
};

class Sound : public testing::Test {
protected:
    void pass(double milliseconds)
    {
        // All positions move before the runtime steps, so the step sees which voices have ended.
        // Stepping inside the loop could change the list while it is being walked.
        for (auto* voice : ports.voices)
            voice->at += milliseconds;
        runtime.step();
    }
    // "SOUND POSITION GAIN" of everything that plays.
    Lines heard() const
    {
        Lines lines;
        for (const auto* voice : ports.voices)
            lines.push_back(
                (testing::Message{} << voice->sound << ' ' << voice->at << ' ' << float(voice->gain)).GetString());
        return lines;
    }
    int playsUntilQuiet()
    {
        int plays = 0;
        // One pass lasts a whole sound, so each turn ends everything that plays, and the count is
        // the number of times a repeated sound was heard. The limit stops at 50 for one that never
        // ends.
        for (; !ports.voices.empty() && plays < 50; ++plays)
            pass(Speakers::kLength);
        return plays;
    }

    // The ports and the store are declared before the runtime and the sound master so that they
    // are destroyed after them: a voice that dies late still has to take itself off the list in
    // ports.
    Speakers ports;
    ManualClock clock;
    MemoryStore store;
    engine::Runtime runtime{{clock, ports, ports, ports, ports, ports, store, ports, ports, ports}, 1};
    SoundMaster sounds{store};
};

TEST_F(Sound, AnEffectRestartsRatherThanOverlaps)
{
    sounds.playSE(SoundMaster::SE_CLICK);
    pass(200);
    sounds.playSE(SoundMaster::SE_CLICK);
    sounds.playSE(SoundMaster::SE_LIVING);
    // The second click begins at 0 again instead of sounding next to the first, which had reached
    // 200. The other effect is set to begin 100 ms in.
    EXPECT_THAT(heard(), ElementsAre("ClickSound 0 2.5", "LivingSound 100 1.5"));
}

TEST_F(Sound, ARunRepeatsAsOftenAsItsTableSaysAndOnlyAStopRewindsTheCount)
{
    sounds.playSE(SoundMaster::SE_WARP);
    EXPECT_EQ(playsUntilQuiet(), 10);
    sounds.playSE(SoundMaster::SE_WARP);
    // Its ten plays are used up, so asking again without a stop brings a single one.
    EXPECT_EQ(playsUntilQuiet(), 1);
    sounds.stopSE(SoundMaster::SE_WARP);
    sounds.playSE(SoundMaster::SE_WARP);
    EXPECT_EQ(playsUntilQuiet(), 10);
}

TEST_F(Sound, OneTrackIsCurrentAndAskingForItAgainChangesNothing)
{
    sounds.playBGM(SoundMaster::BGM_STAGE1);
    pass(300);
    sounds.playBGM(SoundMaster::BGM_STAGE1);
    // The track begins at 10, and 10 + 300 gives 310: asking for it again did not rewind it.
    EXPECT_THAT(heard(), ElementsAre("Stage1Sound 310 1"));
    sounds.chudanBGM();
    // The track is still the current one while paused, so this request does not wake it either.
    sounds.playBGM(SoundMaster::BGM_STAGE1);
    EXPECT_THAT(heard(), ElementsAre());

    sounds.playBGM(SoundMaster::BGM_ZUKAN);
    // The other track became current in between, so this one starts afresh from its beginning at
    // 10.
    sounds.playBGM(SoundMaster::BGM_STAGE1);
    EXPECT_THAT(heard(), ElementsAre("Stage1Sound 10 1"));
}

TEST_F(Sound, APauseKeepsThePlaceOfWhatWasSounding)
{
    sounds.playSE(SoundMaster::SE_CLICK);
    pass(600);
    sounds.playBGM(SoundMaster::BGM_ZUKAN);
    sounds.playSE(SoundMaster::SE_UFO);
    pass(500);
    // A second pause must not overwrite the places kept by the first.
    for (int twice = 0; twice < 2; ++twice) {
        sounds.chudanBGM();
        sounds.chudanSEAll();
    }
    EXPECT_THAT(heard(), ElementsAre());

    sounds.rePlayBGM();
    sounds.rePlaySEAll();
    // The track had run from 10 to 510 and the effect from 100 to 600. The click had reached 1100,
    // past its end, and does not come back.
    EXPECT_THAT(heard(), ElementsAre("ZukanSound 510 1", "UfoSound 600 1"));
    pass(500);
    // The track comes to 1010 and begins again at 10, while the effect ends at 1100 for good.
    EXPECT_THAT(heard(), ElementsAre("ZukanSound 10 1"));

    sounds.playSE(SoundMaster::SE_UFO);
    sounds.chudanBGM();
    sounds.chudanSEAll();
    // Stopping something paused also forgets its place, so there is nothing left to resume.
    sounds.stopBGM();
    sounds.stopSEAll();
    sounds.rePlayBGM();
    sounds.rePlaySEAll();
    EXPECT_THAT(heard(), ElementsAre());
}

TEST_F(Sound, MutedSoundsRunOnSilently)
{
    store.set("soundNg", 1.0);
    // The fixture's own sound master was made before the setting was stored, so a new one is
    // needed to pick it up.
    SoundMaster muted{store};
    muted.playBGM(SoundMaster::BGM_STAGE1);
    muted.playSE(SoundMaster::SE_CLICK);
    pass(100);
    // Muting sets the gain to 0 but lets time run: 10 + 100 for the track, 0 + 100 for the click.
    // Turned on again, a sound is heard from where it would have been.
    EXPECT_THAT(heard(), ElementsAre("Stage1Sound 110 0", "ClickSound 100 0"));
    muted.volOnSE();
    EXPECT_THAT(heard(), ElementsAre("Stage1Sound 110 0", "ClickSound 100 2.5"));
    muted.volOnBGM();
    muted.volOffSE();
    EXPECT_THAT(heard(), ElementsAre("Stage1Sound 110 1", "ClickSound 100 0"));
}

TEST_F(Sound, AnEnvelopeRunsStraightBetweenItsVolumes)
{
    sounds.startVolSE(SoundMaster::SE_FAILED, -1);
    sounds.insertVolSE(SoundMaster::SE_FAILED, 450, 2);
    sounds.endVolSE(SoundMaster::SE_FAILED, 0.5);
    sounds.playSE(SoundMaster::SE_FAILED);
    // Read at 0, 190, 380, 570 and 760 ms. The start of -1 counts as 0, the gain climbs by 1 per
    // reading to its peak of 2 and then loses 0.5 per reading, on course for 0.5 at 950. The
    // volume set for 450 is reached at 380, which is 2 * 190.
    for (const double gain : {0.0, 1.0, 2.0, 1.5, 1.0}) {
        EXPECT_DOUBLE_EQ(ports.voices.at(0)->gain, gain);
        pass(190);
    }
    // Takes the envelope away, so the effect is back at its plain gain of 1.
    sounds.resetSE(SoundMaster::SE_FAILED);
    sounds.playSE(SoundMaster::SE_FAILED);
    EXPECT_THAT(heard(), ElementsAre("ClickNGSound 0 1"));
}

TEST_F(Sound, RegistrationIsForgivingAndAnUnknownIdIsAnError)
{
    sounds.addSE("loud", "First", 0, 0, 9);
    sounds.addSE("loud", "Second", 0, 1, 1);
    sounds.addSE("broken", "Broken", 0, 1, 1);
    sounds.playSE("loud");
    sounds.playSE("broken");
    // The first registration of an id stays, and its volume of 9 is held to 2.5. The broken sound
    // raises no error and leaves no voice.
    EXPECT_THAT(heard(), ElementsAre("First 0 2.5"));
    EXPECT_EQ(playsUntilQuiet(), 1);
    // Tracks and effects have separate ids, so a track is unknown here.
    EXPECT_THROW(sounds.playSE(SoundMaster::BGM_STAGE1), std::invalid_argument);
}

TEST(SoundTable, EveryIdPlaysAShippedSoundOfItsOwn)
{
    Shell shell;
    Lines failures;
    // Any trace written while the sounds play counts as a failure.
    const auto tracing = shell.record.onTrace.connect([&](std::string_view text) { failures.emplace_back(text); });
    for (const auto* id :
         {"click",    "ng",       "get",     "scan",       "warp",      "ufo",        "e5",         "collect",
          "chartap1", "chartap2", "living",  "move",       "find",      "se_upgrade", "se_diamond", "digg1",
          "digg2",    "dig_tap",  "getstar", "nextGalaxy", "searchFin", "diaLvup",    "pop_dia"})
        soundMaster().playSE(id);
    soundMaster().playBGM("stage1");
    soundMaster().playBGM("zukan");

    const auto played = shell.log();
    // 23 effects and 2 tracks. The set merges equal log lines, so two ids that share a sound would
    // bring the number below 25.
    EXPECT_EQ(std::set(played.begin(), played.end()).size(), 25U);
    EXPECT_THAT(failures, ElementsAre());
}

}  // namespace
}  // namespace velmora::test
