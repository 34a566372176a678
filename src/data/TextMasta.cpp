#include "data/TextMasta.h"

#include "engine/Ports.h"

#include <stdexcept>

namespace velmora {

std::string TextMasta::field(std::string_view name) const
{
    const std::string path = "master/" + std::string{name} + ".txt";
    const auto file = assets_.text(path);
    if (!file)
        throw std::runtime_error("the master text " + path + " is missing");

    // The files are edited by hand, so both LF and CR LF end a line.
    std::string text;
    char previous = 0;
    for (const char character : *file) {
        if (character != '\n')
            text += character;
        else if (previous != '\r')
            text += '\r';
        previous = character;
    }
    return text;
}

}  // namespace velmora
