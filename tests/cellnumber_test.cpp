/*
 * Checks two readers of cell text. read_cell_number takes the number at the start, rounding halves
 * to even and giving 0 when there is none. read_whole_number accepts only a whole value with space
 * around it.
 */
#include "core/cellnumber.h"

#include <gtest/gtest.h>

using namespace glintmark;

// The decimal is read exactly, so a 1 in the twentieth place lifts 64.5 to 65; the 23-digit value
// reads as 10^18.
TEST(CellNumber, ReadsTheNumberAtTheStartRoundingHalvesToEven)
{
    const struct {
        const char *text;
        std::int64_t value;
    } cases[] = {
        {"65", 65},   {"  65", 65}, {"65.5", 66}, {"66.5", 66}, {"64.5", 64},  {"64.51", 65},
        {"64.49", 64}, {"64.500000000000000001", 65}, {"0.5", 0}, {"1.5", 2}, {".5", 0},
        {"65abc", 65}, {"65 ", 65}, {"7.", 7},     {"-3", -3},   {"-2.5", -2},  {"+12", 12},
        {"", 0},      {"A", 0},     {" ", 0},      {".", 0},     {"-", 0},      {"x65", 0},
        {"99999999999999999999999", 1'000'000'000'000'000},
    };
    for (const auto &c : cases)
        EXPECT_EQ(read_cell_number(c.text), c.value) << '"' << c.text << '"';
}

TEST(CellNumber, WholeNumberRefusesFractionsAndTrailingText)
{
    EXPECT_EQ(read_whole_number(" 65 "), 65);
    EXPECT_EQ(read_whole_number("65\r"), 65);
    EXPECT_EQ(read_whole_number("10.0"), 10);
    EXPECT_EQ(read_whole_number("-1"), -1);
    EXPECT_FALSE(read_whole_number("65.5"));
    EXPECT_FALSE(read_whole_number("65a"));
    EXPECT_FALSE(read_whole_number("6 5"));
    EXPECT_FALSE(read_whole_number(""));
    EXPECT_FALSE(read_whole_number("abc"));
}
