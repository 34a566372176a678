/*
 * Turns separated text into rows of cells, and cells into numbers. Both readers rest on split,
 * which gives at least one piece even for an empty text; the strict one cuts at the first empty
 * piece and pads the front, while the lenient one drops empty pieces and goes on. The cell
 * functions accept a missing column, so callers need not check a row's length.
 */
#include "data/MasterText.h"

#include "common/MyUtil.h"
#include "data/Rules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace velmora {
namespace {

MasterRow split(std::string_view text, char separator)
{
    MasterRow pieces;
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

// The pieces of the trimmed text up to the first empty one, stored from index `first` on.
MasterRow leadingPieces(std::string_view text, char separator, int first)
{
    MasterRow pieces = split(MyUtil::trim(text), separator);
    pieces.erase(std::ranges::find(pieces, ""), pieces.end());
    // With first at 1, the line "a,b,,d" becomes an empty cell, a and b, so that columns count
    // from 1.
    pieces.insert(pieces.begin(), first, "");
    return pieces;
}

MasterRow filledPieces(std::string_view text, char separator)
{
    MasterRow pieces = split(text, separator);
    std::erase(pieces, "");
    return pieces;
}

MasterRow splitMaster(std::string_view text)
{
    return filledPieces(text, '\r');
}

MasterRow commaSpliter(std::string_view line)
{
    return filledPieces(line, ',');
}

std::string atMarkConverter(std::string line)
{
    for (const std::string_view mark : {"@", "＠"}) {
        // The full-width mark takes several bytes, so its whole size gives way to the one CR.
        for (auto at = line.find(mark); at != line.npos; at = line.find(mark, at))
            line.replace(at, mark.size(), 1, '\r');
    }
    return line;
}

}  // namespace

MasterRows MyUtil::textFieldToArrayArray(std::string_view text, char separator, int firstRow, int firstCell)
{
    MasterRows rows(firstRow);
    for (const auto& line : leadingPieces(text, '\r', 0))
        rows.push_back(leadingPieces(line, separator, firstCell));
    return rows;
}

MasterRow MyUtil::textFieldToArray(std::string_view text, char separator, int firstItem)
{
    return firstItem == 0 ? split(trim(text), separator) : leadingPieces(text, separator, firstItem);
}

MasterRows ConvertMaster(std::string_view text)
{
    MasterRows rows;
    for (const auto& line : splitMaster(text))
        rows.push_back(commaSpliter(atMarkConverter(line)));
    return rows;
}

std::string cellText(const MasterRow& row, std::size_t column)
{
    return column < row.size() ? row[column] : std::string{};
}

double cellReal(const MasterRow& row, std::size_t column)
{
    constexpr auto kBlanks = " \t\r\n";
    std::string digits = cellText(row, column);
    // In a blank cell find_last_not_of returns npos, and npos + 1 is 0, so this clears the text.
    digits.erase(digits.find_last_not_of(kBlanks) + 1);
    digits.erase(0, digits.find_first_not_of(kBlanks));
    if (digits.starts_with('+'))
        digits.erase(0, 1);

    double number = 0;
    const char* const end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    // The whole cell must be the number: "12a" stops early, and from_chars would also accept "inf"
    // and "nan".
    const bool isNumber = error == std::errc{} && stop == end && std::isfinite(number);
    return isNumber ? number : std::numeric_limits<double>::quiet_NaN();
}

int cellInt(const MasterRow& row, std::size_t column)
{
    return toInt(cellReal(row, column));
}

}  // namespace velmora
