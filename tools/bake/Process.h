#pragma once

#include <string>
#include <vector>

namespace bake {

using Words = std::vector<std::string>;

struct ProcessOutput {
    std::string out;
    std::string err;
};

// Runs a program from the search path, without a shell, and waits for it. Throws what it printed if it fails.
ProcessOutput runProcess(Words command);

}  // namespace bake
