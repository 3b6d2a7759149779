/*
 * Checks the random generator's exact sequence: each call sets the seed to seed times 134775813
 * plus one and returns the high 32 bits of seed times range. The seed is global, so the fixture
 * zeroes it around each test.
 */
#include <gtest/gtest.h>

#include "platform/System.hpp"

class RandomTest : public ::testing::Test {
protected:
    void SetUp() override { RandSeed = 0; }
    void TearDown() override { RandSeed = 0; }
};

TEST_F(RandomTest, FollowsTheLinearCongruentialSequenceFromZero) {
    const std::uint32_t seeds[] = {1u, 134775814u, 3698175007u, 870078620u, 1172187917u, 2884733762u};
    const int draws[] = {0, 31, 861, 202, 272, 671};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Random(1000), draws[i]) << "draw " << i;
        EXPECT_EQ(RandSeed, seeds[i]) << "draw " << i;
    }
}

TEST_F(RandomTest, StaysInsideTheRangeAndReachesBothEnds) {
    int lowest = 10, highest = -1;
    for (int i = 0; i < 10000; ++i) {
        const int value = Random(10);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    EXPECT_EQ(lowest, 0);
    EXPECT_EQ(highest, 9);
    RandSeed = 1947272601u;  // steps to 0xFFFFFFFE, near the top of the range
    // 4294967294 times 2147483647, shifted right by 32, is 2147483646: the product needs 64 bits,
    // and the result stays below the range.
    EXPECT_EQ(Random(INT32_MAX), INT32_MAX - 1);
}

TEST_F(RandomTest, EmptyRangeGivesZeroButAdvances) {
    EXPECT_EQ(Random(0), 0);
    EXPECT_EQ(Random(-5), 0);
    // Two calls took the seed from 0 to 1 to 134775814.
    EXPECT_EQ(RandSeed, 134775814u);
}
