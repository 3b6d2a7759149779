#include <gtest/gtest.h>

#include <climits>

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
