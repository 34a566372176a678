#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// What a run measures, and how it is judged. Times are in milliseconds and memory is in megabytes.
namespace bench {

// Every frame that was played on one screen.
struct ScreenTimes {
    std::string name;
    std::vector<double> work = {};   // input, step and draw list
    std::vector<double> whole = {};  // the same, and drawing to the last pixel
    std::vector<double> bare = {};   // bare frames drawn in between
    int drawCalls = 0;               // the most of any frame
};

struct Figures {
    std::vector<ScreenTimes> screens;
    double launch = 0;
    double memoryAboveBare = 0;
    double growth = 0;
};

// The smallest sample that so many per cent of the samples do not exceed; 0 without samples.
double percentile(std::vector<double> samples, int perCent);

// Prints each screen, then the worst of each figure against its budget. Tells whether all are within it.
bool report(const Figures& figures, std::ostream& out);

}  // namespace bench
