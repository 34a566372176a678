/*
 * Plans the one job of a recipe and, when it runs, makes the sound with command-line tools.
 * makeSound first has each layer written as a wave file, beside the output in its scratch folder,
 * and then lets a single SoX command mix these files, apply the effects and write the result.
 * Scores pass through abc2midi and FluidSynth on their way to a wave file, while synthesised
 * layers come straight from SoX. The order of the effects in makeSound determines the final
 * length, level and leading silence.
 */
#include "bake/Sounds.h"

#include "bake/Files.h"
#include "bake/Recipe.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace fs = std::filesystem;

namespace bake {
namespace {

constexpr const char* kSampleRate = "44100";
constexpr const char* kLayerPeak = "-12";    // dB: room for the layer's effects and for the mix
constexpr double kLongestUncompressed = 10;  // seconds
constexpr double kFadedShare = 0.25;
constexpr double kLongestFade = 1.5;  // seconds

// SoX runs repeatably and without dither, so that silence stays silent and noise is the same at every bake.
void sox(std::initializer_list<Words> parts)
{
    Words command{"sox", "-R", "-D"};
    for (const Words& part : parts)
        command.insert(command.end(), part.begin(), part.end());
    // SoX only warns when samples exceed full scale, so clipping is made an error here; other
    // warnings are ignored.
    if (const std::string warnings = runProcess(command).err; warnings.find("clipped") != std::string::npos)
        throw std::runtime_error{warnings};
}

void play(const std::string& score, const fs::path& wave)
{
    const fs::path abc = fs::path{wave}.replace_extension(".abc");
    const fs::path midi = fs::path{wave}.replace_extension(".mid");
    writeFile(abc, score);
    // abc2midi reports success whatever it finds, and only warns of a bar of the wrong length.
    const std::string remarks = runProcess({"abc2midi", abc, "-o", midi}).out;
    if (remarks.find("Error") != std::string::npos || remarks.find("Warning") != std::string::npos || !fs::exists(midi))
        throw std::runtime_error{"the score is faulty: " + remarks};
    runProcess({"fluidsynth", "-niq", "--load-config=/dev/null", "--reverb=0", "--chorus=0", "--gain=0.3", "-o",
                "synth.dynamic-sample-loading=1", "-r", kSampleRate, "-O", "float", "-F", wave, VELMORA_SOUND_FONT,
                midi});
}

// SoX's null input, with the rate and the two channels that it cannot learn from a file.
Words nothing()
{
    return {"-r", kSampleRate, "-c", "2", "-n"};
}

void makeLayer(const Recipe::Layer& layer, const fs::path& wave)
{
    if (layer.score.empty()) {
        // gain shifts a synthesised layer by a fixed -12 dB, whereas norm, used for a played one
        // below, measures the peak and brings it to -12 dB, however loud the instrument is.
        sox({nothing(), {wave, "synth"}, layer.synth, {"gain", kLayerPeak}, layer.effects});
        return;
    }
    const fs::path played = wave.parent_path() / "played.wav";
    play(layer.score, played);
    sox({{played, wave, "norm", kLayerPeak}, layer.effects});
}

// Makes the layers, and returns the arguments with which SoX reads their sum.
Words makeLayers(const Recipe& recipe, const fs::path& folder)
{
    if (recipe.layers.empty())
        return nothing();
    Words inputs;
    // SoX refuses to mix fewer than two inputs.
    if (recipe.layers.size() > 1)
        inputs.push_back("--combine=mix");
    for (std::size_t i = 0; i < recipe.layers.size(); ++i) {
        const fs::path wave = folder / ("layer" + std::to_string(i) + ".wav");
        makeLayer(recipe.layers[i], wave);
        // Without an explicit volume, SoX would scale each of n mixed inputs by 1/n, and adding a
        // layer would make the others quieter.
        inputs.insert(inputs.end(), {"-v", "1", wave});
    }
    return inputs;
}

nlohmann::json makeSound(const Recipe& recipe, const fs::path& file)
{
    const std::string length = std::to_string(recipe.seconds);
    // A sound of 2 seconds fades over its last 0.5; from 6 seconds on the fade stays at 1.5.
    const std::string fade = std::to_string(std::min(recipe.seconds * kFadedShare, kLongestFade));
    // Padding comes before the mix effects, so that an echo has room to ring and trim finds enough
    // sound to cut to the exact length. The level is set after the fade, and the leading silence
    // is added last, so that it does not count towards the length. Without layers there is no peak
    // to raise, so norm is left out.
    sox({makeLayers(recipe, file.parent_path()),
         file.extension() == ".ogg" ? Words{"-C", "5", file} : Words{"-b", "16", "-e", "signed", file},
         {"pad", "0", length},
         recipe.mixEffects,
         {"trim", "0", length, "fade", "h", "0", length, fade},
         recipe.layers.empty() ? Words{} : Words{"norm", std::to_string(recipe.peakDecibels)},
         {"pad", std::to_string(recipe.silenceMilliseconds / 1000)}});
    return {{"milliseconds", std::lround(recipe.seconds * 1000 + recipe.silenceMilliseconds)}};
}

}  // namespace

std::vector<Job> planSound(const fs::path& source)
{
    const Recipe recipe = Recipe::read(source);
    std::string content = readFile(source);
    // The scores belong in the fingerprint because a recipe only names its score files; an edit to
    // one of them must remake the sound too.
    for (const Recipe::Layer& layer : recipe.layers)
        content += layer.score;
    // A sound of exactly 10 seconds is still a .wav; makeSound picks the encoding by this
    // extension.
    const char* extension = recipe.seconds > kLongestUncompressed ? ".ogg" : ".wav";
    return {{source, "sounds" / source.filename().replace_extension(extension), digest(content),
             [recipe](const fs::path& file) { return makeSound(recipe, file); }}};
}

}  // namespace bake
