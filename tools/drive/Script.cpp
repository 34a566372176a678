/*
 * Reads commands line by line, finds each in a table that holds its action and the number of
 * arguments it accepts, and runs it on one Driver that lasts for the whole script. What the action
 * returns, or the message of what it threw, becomes one line of JSON. A failed command does not
 * stop the script, it only makes the final result false. State such as the clock or a running game
 * therefore carries over from one line to the next.
 */
#include "drive/Script.h"

#include "drive/Driver.h"
#include "engine/Clip.h"
#include "engine/TextField.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <iterator>
#include <sstream>

namespace drive {

namespace {

using json = nlohmann::ordered_json;
using Words = std::vector<std::string>;

// Far beyond any date, and far from overflowing when added up.
constexpr std::int64_t kMaxTime = std::int64_t{1} << 52;
constexpr int kMaxScreenSide = 8192;
constexpr double kMaxCoordinate = 1e6;
constexpr auto kAnyCount = std::numeric_limits<std::size_t>::max();

// T follows from the bounds: with 0 the word is read as an int and "1.5" is refused, with 0.0 it
// is read as a double. The whole word must be used up, so "12px" fails too. The range test is
// negated as a whole because NaN, which from_chars accepts for a double, fails every comparison.
template <class T>
T number(std::string_view word, T least, T most = std::numeric_limits<T>::max())
{
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc{} || end != word.data() + word.size() || !(value >= least && value <= most))
        throw std::runtime_error{"not a number that fits here: " + std::string{word}};
    return value;
}

engine::Point pointOf(const Words& words)
{
    return {number(words[0], -kMaxCoordinate, kMaxCoordinate), number(words[1], -kMaxCoordinate, kMaxCoordinate)};
}

// The name of a file or folder may hold spaces.
std::string pathOf(const Words& words)
{
    // The words are joined by single spaces, whatever stood between them in the line.
    std::string path;
    for (const auto& word : words)
        path.append(path.empty() ? "" : " ").append(word);
    return path;
}

// Options are read at launch, so a change during a run would go unnoticed until the next one. It
// is refused instead.
Options& optionsOf(Driver& driver)
{
    if (driver.isRunning())
        throw std::runtime_error{"this must come before launch"};
    return driver.options;
}

void setDevice(Driver& driver, const Words& words)
{
    static const std::map<std::string, DeviceKind> kKinds{{"linux", DeviceKind::Linux},
                                                          {"android", DeviceKind::Android},
                                                          {"ios", DeviceKind::Ios},
                                                          {"windows", DeviceKind::Windows}};
    if (!kKinds.contains(words[0]))
        throw std::runtime_error{"unknown device: " + words[0]};
    // A copy, so that a size that cannot be read leaves the driver's options untouched. Without a
    // size the screen returns to the default one, not to that of an earlier device command.
    auto options = optionsOf(driver);
    options.device = kKinds.at(words[0]);
    options.width = Options{}.width;
    options.height = Options{}.height;
    if (words.size() > 1) {
        const auto cross = words[1].find('x');
        // For "640x960" the cross is at 3: "640" becomes the width and "960" the height.
        if (cross == std::string::npos)
            throw std::runtime_error{"a size is written like 640x960"};
        options.width = number(words[1].substr(0, cross), 1, kMaxScreenSide);
        options.height = number(words[1].substr(cross + 1), 1, kMaxScreenSide);
    }
    driver.options = options;
}

void setClock(Driver& driver, const Words& words)
{
    const auto& word = words[0];
    // from_chars takes no plus sign, so it is cut off, while a minus stays as part of the number.
    // "+5000" moves the clock five seconds forward, "-5000" five seconds back, and "5000" sets it
    // to five seconds after the epoch.
    const auto amount = number(word.substr(word.starts_with('+') ? 1 : 0), -kMaxTime, kMaxTime);
    if (word.starts_with('+') || word.starts_with('-'))
        driver.moveClock(amount);
    else
        driver.setClock(amount);
}

void await(Driver& driver, const Words& words)
{
    // One word alone is a path, even if it is "scene" or "gone".
    if (words.size() == 1)
        driver.await(words[0]);
    else if (words[0] == "scene")
        driver.awaitScene(words[1]);
    else if (words[0] == "gone")
        driver.awaitGone(words[1]);
    else
        throw std::runtime_error{"await takes PATH, scene CLASS or gone PATH"};
}

void tap(Driver& driver, const Words& words)
{
    if (words.size() == 1)
        driver.tap(words[0]);
    else
        driver.tap(pointOf(words));
}

void saveSymbol(Driver& driver, const Words& words)
{
    // The last word is a frame only if a file name still remains before it. "Hero out.png 3" saves
    // frame 3 to out.png, but "Hero 3" saves frame 1 to a file called 3. The minus sign counts as
    // part of a number so that "-1" is refused by number() and does not end up in the file name.
    const bool hasFrame = words.size() > 2 && words.back().find_first_not_of("-0123456789") == std::string::npos;
    const auto pixels = driver.symbol(words[0], hasFrame ? number(words.back(), 1) : 1);
    Driver::savePng(pixels, pathOf({words.begin() + 1, words.end() - (hasFrame ? 1 : 0)}));
}

json scene(Driver& driver, const Words& /*words*/)
{
    const auto name = driver.scene();
    return name ? json(*name) : json(nullptr);
}

json tree(Driver& driver, const Words& /*words*/)
{
    const auto tenths = [](double value) { return std::round(value * 10) / 10; };
    auto entries = json::array();
    for (const auto& [object, path, bounds] : driver.survey().named()) {
        json entry{{"path", path},
                   {"bounds", {tenths(bounds.x), tenths(bounds.y), tenths(bounds.width), tenths(bounds.height)}}};
        // The object is null for what lives in a 3-D scene. The casts then give null as well, and
        // the entry has only a path and bounds.
        if (const auto* clip = dynamic_cast<engine::Clip*>(object))
            entry["frame"] = clip->currentFrame();
        if (const auto* field = dynamic_cast<engine::TextField*>(object))
            entry["text"] = field->text();
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Brings every action to one signature, so that the table can hold plain functions, lambdas and
// the driver's methods alike. The bounds on the number of arguments are inclusive and are checked
// before the action runs, which is why actions index their words without looking at the size.
struct Command {
    // An action that returns nothing is answered with null.
    template <class Action>
    Command(std::size_t least, std::size_t most, Action action) : least(least), most(most)
    {
        run = [action](Driver& driver, const Words& words) -> json {
            if constexpr (std::is_void_v<decltype(action(driver, words))>)
                return action(driver, words), nullptr;
            else
                return action(driver, words);
        };
    }
    // Not explicit, so that a table entry can be just the method's address. Such a command accepts
    // no arguments.
    Command(void (Driver::*action)()) : Command(0, 0, [action](Driver& driver, const Words&) { (driver.*action)(); }) {}

    std::size_t least;  // arguments
    std::size_t most;
    std::function<json(Driver&, const Words&)> run;
};

const std::map<std::string, Command>& commands()
{
    // Commands that set options go through optionsOf() and are refused while the game runs. The
    // clock is not an option and can be set at any time the driver allows it.
    static const std::map<std::string, Command> kCommands{
        {"device", {1, 2, setDevice}},
        {"store", {1, kAnyCount, [](Driver& d, const Words& w) { optionsOf(d).store = pathOf(w); }}},
        {"host", {1, 1, [](Driver& d, const Words& w) { optionsOf(d).host = w[0]; }}},
        {"seed", {1, 1, [](Driver& d, const Words& w) { optionsOf(d).seed = number<std::uint64_t>(w[0], 0); }}},
        {"clock", {1, 1, setClock}},
        {"skip", {1, 1, [](Driver& d, const Words& w) { d.skip(number(w[0], 0)); }}},
        {"launch", &Driver::launch},
        {"quit", &Driver::quit},
        {"kill", &Driver::kill},
        {"frames", {1, 1, [](Driver& d, const Words& w) { d.frames(number(w[0], 0)); }}},
        {"await", {1, 2, await}},
        {"tap", {1, 2, tap}},
        {"press", {2, 2, [](Driver& d, const Words& w) { d.press(pointOf(w)); }}},
        {"move", {2, 2, [](Driver& d, const Words& w) { d.move(pointOf(w)); }}},
        {"release", &Driver::release},
        {"pinch", {1, 1, [](Driver& d, const Words& w) { d.pinch(number(w[0], 0.0)); }}},
        {"suspend", &Driver::suspend},
        {"resume", &Driver::resume},
        {"status", &Driver::sendStatus},
        {"scene", {0, 0, scene}},
        {"shown", {1, 1, [](Driver& d, const Words& w) { return d.shown(w[0]); }}},
        {"text", {1, 1, [](Driver& d, const Words& w) { return d.text(w[0]); }}},
        {"tree", {0, 0, tree}},
        {"log", {0, 0, [](Driver& d, const Words&) { return d.log(); }}},
        {"shot", {1, kAnyCount, [](Driver& d, const Words& w) { d.shot(pathOf(w)); }}},
        {"symbol", {2, kAnyCount, saveSymbol}},
    };
    return kCommands;
}

json answer(Driver& driver, const std::string& name, const Words& arguments)
{
    // The lookup, the count, the parsing and the action all report failure by throwing, so this
    // one handler turns each into an answer.
    try {
        const auto command = commands().find(name);
        if (command == commands().end())
            throw std::runtime_error{"unknown command: " + name};
        if (arguments.size() < command->second.least || arguments.size() > command->second.most)
            throw std::runtime_error{"wrong number of arguments for " + name};
        auto value = command->second.run(driver, arguments);
        return {{"ok", true}, {"value", std::move(value)}};
    } catch (const std::exception& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

}  // namespace

bool runScript(std::istream& commands, std::ostream& answers)
{
    Driver driver;
    bool allSucceeded = true;
    for (std::string line; std::getline(commands, line);) {
        // Without a '#', find gives npos and substr keeps the whole line. Blank lines and lines
        // with only a remark get no answer, so answers pair up with commands and not with lines.
        std::istringstream words{line.substr(0, line.find('#'))};
        std::string name;
        if (!(words >> name))
            continue;
        const auto result = answer(driver, name, Words{std::istream_iterator<std::string>{words}, {}});
        allSucceeded = allSucceeded && result.at("ok").get<bool>();
        // Text that is not valid UTF-8 would make dump throw, out of reach of the handler in
        // answer(), so bad bytes are replaced. endl flushes, which lets a program at the other end
        // read each answer before it sends the next command.
        answers << result.dump(-1, ' ', false, json::error_handler_t::replace) << std::endl;
    }
    return allSucceeded;
}

}  // namespace drive
