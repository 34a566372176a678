/*
 * Runs a script from the named file, or from standard input without one, and turns its result or a
 * std::exception into the exit status.
 */
#include "drive/Script.h"

#include <filesystem>
#include <fstream>
#include <iostream>

int main(int argc, char** argv)
try {
    if (argc > 2)
        throw std::runtime_error{"usage: velmora-drive [SCRIPT]"};
    std::ifstream script;
    if (argc == 2) {
        script.open(argv[1]);
        // Opening a directory for reading can succeed, so the stream's state alone wouldn't reject
        // one.
        if (!script || std::filesystem::is_directory(argv[1]))
            throw std::runtime_error{std::string{"cannot read "} + argv[1]};
    }
    return drive::runScript(argc == 2 ? script : std::cin, std::cout) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << "velmora-drive: " << error.what() << '\n';
    return EXIT_FAILURE;
}
