/*
 * Parses a recipe's text, line by line, into the settings and layers of a sound. Recipe::read
 * strips comments and splits each line into words, readLine stores a setting or hands the line to
 * readLayer, and that fills either the score or the synth arguments of a new layer. Score files
 * are found relative to the recipe's folder and read at once, so the finished recipe holds their
 * text. Exceptions from the helpers pass through read, which puts the line number in front.
 */
#include "bake/Recipe.h"

#include "bake/Files.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace bake {
namespace {

const std::string& onlyWord(const Words& arguments)
{
    if (arguments.size() != 1)
        throw std::runtime_error{"one value is expected"};
    return arguments.front();
}

// A whole score around a General MIDI program and a few notes: in D major, 50 ms to the unit, evenly loud, and with a
// rest at the end in which the last note dies away.
std::string scoreAround(const Words& arguments, bool ringing)
{
    if (arguments.size() < 2)
        throw std::runtime_error{"an instrument and notes are expected"};
    std::ostringstream score;
    // At 150 quarter notes a minute a quarter lasts 400 ms, so the unit of 1/32 lasts 50 ms. The
    // closing rest of 64 units is thus 3.2 seconds long.
    score << "X:1\nM:none\nL:1/32\nQ:1/4=150\nK:D\n%%MIDI nobeataccents\n%%MIDI program "
          << parseNumber(arguments.front()) << '\n';
    // Controller 64 is MIDI's sustain pedal; held down, it lets the notes ring into each other.
    if (ringing)
        score << "%%MIDI control 64 127\n";
    for (auto note = arguments.begin() + 1; note != arguments.end(); ++note)
        score << *note << ' ';
    score << "z64\n";
    return score.str();
}

Recipe::Layer readLayer(const std::string& keyword, Words arguments, const fs::path& folder)
{
    Recipe::Layer layer;
    // Words after the first "then" are effects: "synth 2 sine 440 then reverb 50" gives the synth
    // arguments 2, sine and 440, and the effects reverb and 50. They are copied out before the
    // erase, which would destroy them.
    if (const auto then = std::ranges::find(arguments, "then"); then != arguments.end()) {
        layer.effects.assign(then + 1, arguments.end());
        arguments.erase(then, arguments.end());
    }
    if (keyword == "score")
        layer.score = readFile(folder / onlyWord(arguments));
    else if (keyword == "notes" || keyword == "chime")
        layer.score = scoreAround(arguments, keyword == "chime");
    else if (keyword == "synth")
        layer.synth = arguments;
    else
        throw std::runtime_error{"\"" + keyword + "\" is unknown"};
    // SoX would synthesise for ever without a length.
    if (layer.score.empty() && (layer.synth.empty() || parseNumber(layer.synth.front()) <= 0))
        throw std::runtime_error{"the layer is empty"};
    return layer;
}

void readLine(Recipe& recipe, const Words& words, const fs::path& folder)
{
    // The caller passes at least one word. A repeated length, silence or peak replaces the earlier
    // value, while mix effects and layers add up in the order of their lines.
    const std::string& keyword = words.front();
    const Words arguments(words.begin() + 1, words.end());
    if (keyword == "length")
        recipe.seconds = parseNumber(onlyWord(arguments));
    else if (keyword == "silence")
        recipe.silenceMilliseconds = parseNumber(onlyWord(arguments));
    else if (keyword == "peak")
        recipe.peakDecibels = parseNumber(onlyWord(arguments));
    else if (keyword == "mix")
        recipe.mixEffects.insert(recipe.mixEffects.end(), arguments.begin(), arguments.end());
    else
        recipe.layers.push_back(readLayer(keyword, arguments, folder));
}

}  // namespace

Recipe Recipe::read(const fs::path& file)
{
    Recipe recipe;
    std::istringstream text{readFile(file)};
    std::string line;
    for (int number = 1; std::getline(text, line); ++number) {
        try {
            // A # starts a comment anywhere in a line. Without one, find gives npos and substr
            // keeps the whole line.
            if (const Words words = splitWords(line.substr(0, line.find('#'))); !words.empty())
                readLine(recipe, words, file.parent_path());
        } catch (const std::exception& error) {
            throw std::runtime_error{"line " + std::to_string(number) + ": " + error.what()};
        }
    }
    // Zero is the default, so this catches a missing length as well as one that is zero or
    // negative. A recipe without layers is allowed and gives silence.
    if (recipe.seconds <= 0)
        throw std::runtime_error{"the length is missing"};
    return recipe;
}

}  // namespace bake
