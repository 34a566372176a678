/*
 * Turns the samples of a bench run into a table of screens and a pass or fail against fixed
 * budgets. Small functions reduce one screen's samples to a number, and the table and the verdicts
 * share them, so both show the same figures. A per-screen budget is judged on the worst screen,
 * while the launch and memory figures arrive ready made.
 */
#include "bench/Figures.h"

#include <algorithm>
#include <array>
#include <iomanip>
#include <ostream>

namespace bench {
namespace {

constexpr int kNameWidth = 34;
constexpr int kColumnWidth = 10;

double workOf(const ScreenTimes& screen)
{
    return percentile(screen.work, 99);
}

// Player adds bare samples along with a screen's first drawn frame, so its divisor is not the 0 of
// an empty list.
double ratioOf(const ScreenTimes& screen)
{
    return percentile(screen.whole, 50) / percentile(screen.bare, 50);
}

double callsOf(const ScreenTimes& screen)
{
    return screen.drawCalls;
}

double longestOf(const ScreenTimes& screen)
{
    return percentile(screen.whole, 100);
}

void printScreens(const std::vector<ScreenTimes>& screens, std::ostream& out)
{
    const auto printRow = [&](const std::string& name, const auto&... cells) {
        out << std::left << std::setw(kNameWidth) << name << std::right;
        ((out << std::setw(kColumnWidth) << cells), ...) << '\n';
    };
    printRow("screen (times in ms)", "frames", "drawn", "work p99", "median", "bare", "x bare", "calls", "longest");
    for (const auto& screen : screens)
        printRow(screen.name, screen.work.size(), screen.whole.size(), workOf(screen), percentile(screen.whole, 50),
                 percentile(screen.bare, 50), ratioOf(screen), screen.drawCalls, longestOf(screen));
}

struct Verdict {
    const char* figure;
    double budget;
    double measured;
    std::string screen = {};

    // A figure that equals its budget passes.
    bool isWithin() const { return measured <= budget; }
};

}  // namespace

double percentile(std::vector<double> samples, int perCent)
{
    if (samples.empty())
        return 0;
    // The rank is rounded up, and the 1 keeps an exact rank in its place: 200 samples at 99 per
    // cent give 19799 / 100 = 197, the 198th smallest. At 100 per cent this is the last place.
    const auto place = samples.begin() + (std::ssize(samples) * perCent - 1) / 100;
    std::ranges::nth_element(samples, place);
    return *place;
}

bool report(const Figures& figures, std::ostream& out)
{
    const auto onWorstScreen = [&](const char* figure, double budget, auto measure) {
        // There must be at least one screen, since the result is dereferenced at once. Scene
        // changes have no work samples, so their work counts as 0.
        const auto& worst = *std::ranges::max_element(figures.screens, {}, measure);
        return Verdict{figure, budget, measure(worst), worst.name};
    };
    const std::array verdicts{
        onWorstScreen("game's work, 99th percentile (ms)", 1, workOf),
        onWorstScreen("whole frame, median (x bare)", 4, ratioOf),
        onWorstScreen("draw calls in a frame", 100, callsOf),
        onWorstScreen("longest frame (ms)", 100, longestOf),
        Verdict{"launch to the first frame (ms)", 500, figures.launch},
        Verdict{"peak memory above bare (MB)", 150, figures.memoryAboveBare},
        Verdict{"growth in 200 scene changes (MB)", 2, figures.growth},
    };

    out << std::fixed << std::setprecision(2);
    printScreens(figures.screens, out);
    out << '\n' << std::setw(kNameWidth + kColumnWidth) << "measured" << std::setw(kColumnWidth) << "budget" << '\n';
    for (const auto& verdict : verdicts)
        out << std::left << std::setw(kNameWidth) << verdict.figure << std::right << std::setw(kColumnWidth)
            << verdict.measured << std::setw(kColumnWidth) << verdict.budget
            << (verdict.isWithin() ? "  ok    " : "  OVER  ") << verdict.screen << '\n';
    return std::ranges::all_of(verdicts, &Verdict::isWithin);
}

}  // namespace bench
