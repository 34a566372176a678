#pragma once

#include <string>
#include <string_view>
#include <vector>

// The format of the master texts: one row a line, lines separated by CR, cells without quoting or escapes. A cell is
// never empty, so an empty text stands for an absent one.
namespace velmora {

using MasterRow = std::vector<std::string>;
using MasterRows = std::vector<MasterRow>;

namespace MyUtil {

// The table reader. It stops at the first empty line, and within a line at the first empty cell. The entries before
// `firstRow` and `firstCell` are empty.
MasterRows textFieldToArrayArray(std::string_view text, char separator, int firstRow = 1, int firstCell = 1);
// The line reader. It stops at the first empty item, unless `firstItem` is 0.
MasterRow textFieldToArray(std::string_view text, char separator, int firstItem = 1);

}  // namespace MyUtil

// The lenient reader: it skips empty lines and cells, and an at sign, ASCII or full-width, is a line break in a cell.
MasterRows ConvertMaster(std::string_view text);

// Empty when the row lacks the cell.
std::string cellText(const MasterRow& row, std::size_t column);
// Not-a-number when the cell is absent or holds no decimal number.
double cellReal(const MasterRow& row, std::size_t column);
// Cut toward zero; 0 when the cell is absent or holds no decimal number.
int cellInt(const MasterRow& row, std::size_t column);

}  // namespace velmora
