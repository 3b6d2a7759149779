#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "platform/SysUtils.hpp"

TEST(IntToStr, WritesDecimalWithSign) {
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(-42), "-42");
    EXPECT_EQ(IntToStr(INT64_MIN), "-9223372036854775808");
    EXPECT_EQ(IntToStr(INT64_MAX), "9223372036854775807");
}

struct Accepted {
    const char* Text;
    int Value;
};

TEST(StrToInt, AcceptsThePlatformSyntax) {
    const Accepted cases[] = {
        {"0", 0},
        {"123", 123},
        {"   17", 17},
        {"+5", 5},
        {"-5", -5},
        {"007", 7},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"$1F", 31},
        {"$ff", 255},
        {"x10", 16},
        {"X10", 16},
        {"0x10", 16},
        {"0X10", 16},
        {"-$10", -16},
        {"+$10", 16},
        {"  -0x1", -1},
        {"$7FFFFFFF", INT_MAX},
        {"$80000000", INT_MIN},
        {"$FFFFFFFF", -1},
        {"-$FFFFFFFF", 1},
        {"$00000000FF", 255},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StrToInt(c.Text), c.Value) << "text '" << c.Text << "'";
        int value = 12345;
        EXPECT_TRUE(TryStrToInt(c.Text, value)) << "text '" << c.Text << "'";
        EXPECT_EQ(value, c.Value) << "text '" << c.Text << "'";
    }
}

TEST(StrToInt, RefusesEverythingElseWithTheText) {
    const char* refused[] = {
        "", " ", "12 ", "1 2", "12.5", "1e3", "abc", "12a", "- 5", "--5", "+-5", "+", "-",
        "$", "0x", "x", "$G", "$-10", "0x-1", "2147483648", "-2147483649", "99999999999",
        "$100000000", "\t5", "5\n",
    };
    for (const char* text : refused) {
        int value = 12345;
        EXPECT_FALSE(TryStrToInt(text, value)) << "text '" << text << "'";
        EXPECT_EQ(value, 12345) << "text '" << text << "'";
        try {
            StrToInt(text);
            ADD_FAILURE() << "text '" << text << "' was accepted";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), "'" + String(text) + "' is not a valid integer value");
        }
    }
}

TEST(ScanDecimal, TakesTheLongestNumberAtTheStart) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* Text;
        std::size_t Length;
        double Value;
    } cases[] = {
        {"30", 2, 30},         {"-2.5", 4, -2.5},      {"+7", 2, 7},           {"1e3", 3, 1000},
        {"1E+3", 4, 1000},     {"25e-1", 5, 2.5},      {".5", 2, 0.5},         {"5.", 2, 5},
        {"1,5", 1, 1},         {"1e", 1, 1},           {"1e+", 1, 1},          {"2.5.1", 3, 2.5},
        {"12abc", 2, 12},      {"", 0, 0},             {"-", 0, 0},            {".", 0, 0},
        {" 5", 0, 0},          {"nan", 0, 0},          {"inf", 0, 0},          {"e5", 0, 0},
        {"1e999", 5, inf},     {"-1e999", 6, -inf},    {"1e-999", 6, 0},       {"0.000e999", 9, 0},
        {"123456789012345678901234567890", 30, 1.2345678901234568e29},
    };
    for (const auto& c : cases) {
        const TDecimal<double> scanned = ScanDecimal<double>(c.Text);
        EXPECT_EQ(scanned.Length, c.Length) << "text '" << c.Text << "'";
        EXPECT_EQ(scanned.Value, c.Value) << "text '" << c.Text << "'";
    }
    EXPECT_TRUE(std::signbit(ScanDecimal<double>("-1e-999").Value));
    EXPECT_EQ(ScanDecimal<float>("1e39").Value, std::numeric_limits<float>::infinity());
    EXPECT_EQ(ScanDecimal<float>("0.1").Value, 0.1f);
}

TEST(FloatToShortest, WritesTheShortestTextThatReadsBack) {
    EXPECT_EQ(FloatToShortest(0.1f), "0.1");
    EXPECT_EQ(FloatToShortest(static_cast<double>(0.1f)), "0.10000000149011612");
    EXPECT_EQ(FloatToShortest(100.0), "100");
    EXPECT_EQ(FloatToShortest(-1e20), "-1e+20");
    for (const double value : {0.1, 1.0 / 3, -2.5e-300, 1.7976931348623157e308})
        EXPECT_EQ(ScanDecimal<double>(FloatToShortest(value)).Value, value);
}
