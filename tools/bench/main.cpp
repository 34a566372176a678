#include "bench/Player.h"
#include "bench/Process.h"
#include "bench/Tour.h"

#include <iostream>

namespace {

// Two figures need a process in which nothing has run before, so the bench starts itself with these.
constexpr const char* kBareOnly = "--bare";
constexpr const char* kLaunchOnly = "--launch";
// Plays the scene changes twice, the second time with a leak, and tells whether the growth figure sees it.
constexpr const char* kLeakCheck = "--leak-check";
constexpr double kLeak = 1;

bool measureAll()
{
    bench::Figures figures;
    figures.launch = bench::runSelf(kLaunchOnly).milliseconds;
    const double bareMemory = bench::runSelf(kBareOnly).peakMegabytes;

    bench::Player player;
    player.drawBare();
    bench::visitEveryScreen(player);
    figures.screens = player.screens();
    figures.growth = bench::growthOverSceneChanges(player);
    figures.memoryAboveBare = bench::peakMegabytes() - bareMemory;
    return bench::report(figures, std::cout);
}

bool checkGrowthFigure()
{
    bench::Player player;
    // As in a whole run, the caches have filled before the figure is taken.
    bench::growthOverSceneChanges(player);
    const double sound = bench::growthOverSceneChanges(player);
    const double leaking = bench::growthOverSceneChanges(player, kLeak);
    std::cout << "growth in 200 scene changes: " << sound << " MB; with a leak of " << kLeak << " MB: " << leaking
              << " MB\n";
    return leaking - sound >= kLeak * 0.9 && leaking >= kLeak;
}

void drawFirstFrame(bench::Player& player)
{
    bench::launchComplete(player);
    player.hurry();
    player.frames(1);
    player.draw();
}

}  // namespace

int main(int argc, char** argv)
try {
    if (argc == 1)
        return measureAll() ? EXIT_SUCCESS : EXIT_FAILURE;
    const std::string_view mode = argc == 2 ? argv[1] : "";
    if (mode == kLeakCheck)
        return checkGrowthFigure() ? EXIT_SUCCESS : EXIT_FAILURE;
    bench::Player player;
    if (mode == kBareOnly)
        player.drawBare();
    else if (mode == kLaunchOnly)
        drawFirstFrame(player);
    else
        throw std::runtime_error{"usage: velmora-bench [--leak-check]"};
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "velmora-bench: " << error.what() << '\n';
    return EXIT_FAILURE;
}
