#include "bake/Baker.h"

#include <cstdlib>
#include <iostream>

namespace {

// A line for each twentieth of the work: enough to see it move, also in a log.
void showProgress(std::size_t done, std::size_t total, const std::string& output)
{
    constexpr std::size_t kLines = 20;
    if (done * kLines / total != (done - 1) * kLines / total)
        std::cout << "Baked " << done << '/' << total << ' ' << output << std::endl;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: velmora-bake SOURCE_FOLDER OUTPUT_FOLDER\n";
        return EXIT_FAILURE;
    }
    try {
        const bake::Report report = bake::bakeAssets(argv[1], argv[2], showProgress);
        for (const std::string& error : report.errors)
            std::cerr << error << '\n';
        return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "velmora-bake: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
