/*
 * Checks how master text is cut into rows and how a cell becomes a number. The readers differ in
 * what they do with gaps and in whether they count from zero or one, so the inputs are mostly edge
 * cases.
 */
#include "data/MasterText.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velmora {
namespace {

TEST(MasterText, TheTableReaderStopsAtEmptyLinesAndEmptyCells)
{
    // An empty line ends the table, an empty cell ends just its own row, and a line of spaces
    // gives an empty row without stopping the reader.
    const std::pair<const char*, MasterRows> cases[] = {
        {"a,b\rc,d", {{"a", "b"}, {"c", "d"}}}, {"a\rb\r\rc", {{"a"}, {"b"}}},
        {"a,b,,d\re", {{"a", "b"}, {"e"}}},     {"\r\n a , b \r \r\n", {{"a ", " b"}}},
        {"a\r  \r\tb", {{"a"}, {}, {"\tb"}}},   {"", {}},
    };
    for (const auto& [text, rows] : cases)
        EXPECT_EQ(MyUtil::textFieldToArrayArray(text, ',', 0, 0), rows) << text;
    // Without the last two arguments rows and cells count from one, so an empty row and an empty
    // cell fill place 0.
    EXPECT_EQ(MyUtil::textFieldToArrayArray("a,b", ','), (MasterRows{{}, {"", "a", "b"}}));
}

TEST(MasterText, TheLineReaderKeepsEmptyItemsOnlyWhenCountingFromZero)
{
    EXPECT_EQ(MyUtil::textFieldToArray(" a, b\rc \r\rd\r", '\r'), (MasterRow{"", "a, b", "c "}));
    EXPECT_EQ(MyUtil::textFieldToArray("a\r\rd\r", '\r', 0), (MasterRow{"a", "", "d"}));
}

TEST(MasterText, TheLenientReaderSkipsGapsAndBreaksLinesAtAtSigns)
{
    EXPECT_EQ(ConvertMaster("a@b＠c\r\rd,,e@,\r"), (MasterRows{{"a\rb\rc"}, {"d", "e\r"}}));
}

TEST(MasterText, CellsConvertToNumbers)
{
    // The whole number drops its fraction towards zero and is held at the int limit, so
    // 50000000000 reads as 2147483647.
    const std::tuple<const char*, int, double> numbers[] = {
        {"12", 12, 12}, {" 7.9\t", 7, 7.9}, {"-7.9", -7, -7.9}, {"+3", 3, 3}, {"50000000000", 2147483647, 5e10},
    };
    for (const auto& [text, whole, real] : numbers) {
        EXPECT_EQ(cellInt({text}, 0), whole) << text;
        EXPECT_EQ(cellReal({text}, 0), real) << text;
    }
    for (const MasterRow& row : MasterRows{{"12abc"}, {"-"}, {"inf"}, {" "}, {}}) {
        EXPECT_EQ(cellInt(row, 0), 0);
        EXPECT_TRUE(std::isnan(cellReal(row, 0)));
    }
}

}  // namespace
}  // namespace velmora
