/*
 * Judges pages by words in their titles and reads a version from the end of a namespace.
 */
#include "system/ads/PageRules.h"

#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>

namespace velmora {
namespace {

constexpr std::string_view kNot = "Not";

bool holds(std::string_view title, std::string_view word)
{
    return title.find(word) != std::string_view::npos;
}

bool isPlainlyAnError(std::string_view title)
{
    return title.empty() || holds(title, "404") || holds(title, "ページが");
}

}  // namespace

bool passesAsSlotPage(std::string_view title)
{
    return !isPlainlyAnError(title) && !holds(title, kNot);
}

bool passesAsOverlayPage(std::string_view title)
{
    // "Notice" takes the milder check, "Not Found" the strict one. The cast is needed because
    // `isalpha` is undefined for negative values, which bytes of UTF-8 text can be.
    const bool beginsLongerWord = title.starts_with(kNot) && title.size() > kNot.size() &&
                                  std::isalpha(static_cast<unsigned char>(title[kNot.size()]));
    return beginsLongerWord ? !isPlainlyAnError(title) : passesAsSlotPage(title);
}

int runtimeVersion(std::string_view descriptorNamespace)
{
    // Without a slash, `rfind` gives `npos`, and adding 1 wraps to 0: the whole text is taken.
    const auto piece = descriptorNamespace.substr(descriptorNamespace.rfind('/') + 1);
    double version = 0;
    const auto* const end = piece.data() + piece.size();
    // The number must fill the piece: "1.0" gives 1, but "1.0.2" gives 0. The bound keeps the cast
    // to `int` defined.
    const bool isNumber = std::from_chars(piece.data(), end, version).ptr == end && std::abs(version) <= INT_MAX;
    return isNumber ? static_cast<int>(version) : 0;
}

}  // namespace velmora
