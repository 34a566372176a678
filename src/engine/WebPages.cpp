/*
 * Tells web addresses from others by their scheme.
 */
#include "engine/WebPages.h"

#include <algorithm>
#include <cctype>

namespace engine {

bool isWebAddress(std::string_view url)
{
    const auto beginsWith = [url](std::string_view scheme) {
        return std::ranges::equal(url.substr(0, scheme.size()), scheme, {},
                                  [](unsigned char letter) { return std::tolower(letter); });
    };
    return beginsWith("http://") || beginsWith("https://");
}

}  // namespace engine
