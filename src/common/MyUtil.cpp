/*
 * Turns numbers, times and addresses into text, and needs no running engine for it. The number
 * functions build on numberText: it picks the notation, and the grouping and padding functions
 * then work on its characters, which is how sign and fraction come through. No state is kept
 * between calls.
 */
#include "common/MyUtil.h"

#include "engine/TextLayout.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace velmora::MyUtil {
namespace {

constexpr std::string_view kDigits = "0123456789";

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

char lowerCase(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Counts the digits directly after `index`, which must lie inside the text. In "1234.5" at index 0
// the next other character is at 4, so 4 - 0 - 1 = 3. Without one, the end of the text counts.
std::size_t digitsAfter(std::string_view text, std::size_t index)
{
    return std::min(text.find_first_not_of(kDigits, index + 1), text.size()) - index - 1;
}

std::string twoDigits(std::int64_t value)
{
    return (value < 10 ? "0" : "") + std::to_string(value);
}

}  // namespace

std::string numberText(double number)
{
    constexpr double kLargestPlain = 1e21;
    constexpr double kSmallestPlain = 1e-6;
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number < 0 ? "-Infinity" : "Infinity";
    // Catches negative zero as well, which to_chars would write as "-0".
    if (number == 0)
        return "0";

    const bool plain = std::abs(number) >= kSmallestPlain && std::abs(number) < kLargestPlain;
    // The limits on plain notation keep the text far below 64 characters; 1e300 written out would
    // need 301.
    std::array<char, 64> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number,
                                       plain ? std::chars_format::fixed : std::chars_format::scientific);
    return {buffer.data(), written.ptr};
}

std::string numberFormat(double number)
{
    const auto text = numberText(number);
    std::string grouped;
    for (std::size_t i = 0; i < text.size(); ++i) {
        grouped += text[i];
        // In "1234567" six digits follow the 1 and three follow the 4, so both get a comma. The
        // isDigit test keeps one from following the sign, as in "-,123".
        if (const auto following = digitsAfter(text, i); isDigit(text[i]) && following > 0 && following % 3 == 0)
            grouped += ',';
    }
    return grouped;
}

std::string numberFormatJP(double number)
{
    constexpr std::array<std::string_view, 5> kUnits{"万", "億", "兆", "京", "垓"};
    constexpr std::size_t kGroup = 4;
    // The largest number of sixteen digits has no exact double and arrives rounded up.
    const auto text = number == 1e16 ? "9999999999999999" : numberText(number);
    std::string grouped;
    for (std::size_t i = 0; i < text.size(); ++i) {
        grouped += text[i];
        // In "123456789" eight digits follow the 1, and 8 / 4 - 1 = 1 picks 億. A whole part has at
        // most 21 digits, so the index ends at 4, the last unit.
        if (const auto following = digitsAfter(text, i); isDigit(text[i]) && following > 0 && following % kGroup == 0)
            grouped += kUnits.at(following / kGroup - 1);
    }
    return grouped;
}

std::string formatZero(double number, int width)
{
    const auto text = numberText(std::abs(number));
    const auto point = std::min(text.find('.'), text.size());
    const auto digits = static_cast<std::size_t>(std::max(width, 0));
    // With `width` zeros in front, cutting at the old position of the point leaves exactly `width`
    // digits before it. 7.5 at width 3 becomes "0007.5" and then "007.5"; 1234 at width 2 becomes
    // "001234" and then "34".
    const auto padded = std::string(digits, '0') + text;
    return (number < 0 ? "-" : "") + padded.substr(point);
}

std::array<std::string, 3> secToArray(std::int64_t seconds)
{
    seconds = std::max<std::int64_t>(seconds, 0);
    // Hours are not wrapped into days: 90061 seconds give "25", "01" and "01".
    return {twoDigits(seconds / 3600), twoDigits(seconds % 3600 / 60), twoDigits(seconds % 60)};
}

std::string trim(std::string_view text)
{
    constexpr std::string_view kBlanks = " \r\n";
    const auto first = text.find_first_not_of(kBlanks);
    // For nothing but blanks, substr would throw on this position.
    if (first == std::string_view::npos)
        return {};
    return std::string{text.substr(first, text.find_last_not_of(kBlanks) - first + 1)};
}

bool hasWords(std::string_view text)
{
    // Counts decoded characters, since a single Japanese one already takes three bytes.
    return engine::decodeUtf8(text).size() > 1;
}

std::string Han2Zen(std::string_view text)
{
    constexpr std::string_view kWideDigits = "０１２３４５６７８９";
    // The bytes of one wide digit, three in UTF-8, so '7' copies the three from offset 21.
    constexpr auto kWideSize = kWideDigits.size() / kDigits.size();
    std::string wide;
    for (const char c : text) {
        if (isDigit(c))
            wide += kWideDigits.substr(kDigits.find(c) * kWideSize, kWideSize);
        else
            wide += c;
    }
    return wide;
}

std::string escapeUrl(std::string_view text)
{
    constexpr std::string_view kUnreserved = "abcdefghijklmnopqrstuvwxyz0123456789-._~";
    constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string escaped;
    for (const char c : text) {
        // A plain char may be negative, which would index kHex out of bounds.
        const auto byte = static_cast<unsigned char>(c);
        if (kUnreserved.find(lowerCase(c)) != std::string_view::npos)
            escaped += c;
        else
            escaped += {'%', kHex[byte / 16], kHex[byte % 16]};
    }
    return escaped;
}

bool isOpenableUrl(std::string_view url)
{
    constexpr std::array<std::string_view, 4> kSchemes{"http://", "https://", "market://", "itms-apps://"};
    const auto isControl = [](unsigned char byte) { return byte < ' ' || byte == '\x7F'; };
    const auto begins = [url](std::string_view scheme) {
        // Only the address is lowered, so entries of kSchemes must be in lower case. An address
        // shorter than the scheme fails on length.
        return std::ranges::equal(url.substr(0, scheme.size()), scheme, {}, lowerCase);
    };
    return std::ranges::any_of(kSchemes, begins) && std::ranges::none_of(url, isControl);
}

}  // namespace velmora::MyUtil
