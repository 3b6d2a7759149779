#include "graphs/qxSamples.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "Generator.hpp"
#include "graphs/qxAGraph.hpp"
#include "graphs/qxDGraph.hpp"

using namespace qxSamples;

namespace {

// The list's items, changes and numbers against a plain string list's
// after the same edits.
void ExpectSameAs(const TSampleList& Samples, const TStringList& Plain, int SamplesChanges, int PlainChanges) {
    ASSERT_EQ(Samples.Count(), Plain.Count());
    EXPECT_EQ(Samples.Text(), Plain.Text());
    EXPECT_EQ(Samples.Revision(), Plain.Revision());
    EXPECT_EQ(SamplesChanges, PlainChanges);
    for (int i = 0; i < Plain.Count(); ++i) {
        const TSampleFields fields = ReadSample(Plain.Strings(i));
        ASSERT_EQ(Samples.Fields(i), fields.Fields) << "sample " << i;
        for (int t = 1; t <= MaxFields; ++t) {
            const double* values = Samples.Values(t);
            ASSERT_EQ(values ? values[i] : 0.0, fields.Values[static_cast<std::size_t>(t - 1)]) << "sample " << i;
        }
    }
}

String RandomSample(TGenerator& Random) {
    String sample;
    const int fields = Random.Random(10);
    for (int f = 0; f < fields; ++f) sample += (f ? ";" : "") + std::to_string(Random.Random(2000) - 1000);
    if (Random.Random(8) == 0) sample += "abc";
    return sample;
}

}  // namespace

// Random edits, front drops past the compaction of the block and of the
// columns among them, give the same items, revisions and changes as a
// plain list, and the numbers ReadSample gives for each item.
TEST(TSampleList, KeepsItsItemsAsAPlainStringList) {
    TGenerator random;
    TSampleList samples(TSampleReading::Numbers);
    TStringList plain;
    int samplesChanges = 0, plainChanges = 0;
    samples.OnChange = [&](TObject*) { ++samplesChanges; };
    plain.OnChange = [&](TObject*) { ++plainChanges; };
    for (int step = 0; step < 40000; ++step) {
        const String sample = RandomSample(random);
        const int count = plain.Count();
        switch (random.Random(count < 50 ? 2 : 16)) {
            case 0: {
                const int at = random.Random(count + 1);
                samples.Insert(at, sample);
                plain.Insert(at, sample);
                break;
            }
            case 1:
            case 2:
            case 3:
                samples.Append(sample, 0);
                plain.Add(sample);
                break;
            case 4: {
                const int at = random.Random(count);
                samples.SetStrings(at, sample);
                plain.SetStrings(at, sample);
                break;
            }
            case 5: {
                const int at = random.Random(count);
                const int many = random.Random(count - at) / 4;
                samples.DeleteRange(at, many);
                plain.DeleteRange(at, many);
                break;
            }
            case 6: {
                const int at = random.Random(count);
                samples.Delete(at);
                plain.Delete(at);
                break;
            }
            case 7:
                break;
            default:
                samples.Append(sample, count);
                plain.Add(sample);
                plain.Delete(0);
                break;
        }
        if (step == 20000) {
            const String text = plain.Text() + "1;2\r3\n\n4";
            samples.SetText(text);
            plain.SetText(text);
        }
        if (step == 30000) {
            samples.Assign(&plain);
            plain.Assign(&samples);
        }
        if (step % 1000 == 0) ExpectSameAs(samples, plain, samplesChanges, plainChanges);
    }
    ExpectSameAs(samples, plain, samplesChanges, plainChanges);
    // A full list long at work: its front is dropped many times over.
    for (int step = 0; step < 20000; ++step) {
        const String sample = RandomSample(random);
        samples.Append(sample, 300);
        plain.Add(sample);
        if (plain.Count() > 300) plain.Delete(0);
    }
    ExpectSameAs(samples, plain, samplesChanges, plainChanges);
    TStringList copy;
    copy.Assign(&samples);
    EXPECT_EQ(copy.Text(), samples.Text());
    samples.Clear();
    plain.Clear();
    ExpectSameAs(samples, plain, samplesChanges, plainChanges);
    EXPECT_EQ(samples.Values(1), nullptr);  // no sample is left with a field
}

// A full list taking samples for long compacts its texts many times over,
// moving them down in place while they lie in order and into a new block
// once an edit put one out of order, and keeps every text.
TEST(TSampleList, AFullListTakingSamplesForLongKeepsEveryText) {
    TGenerator random;
    TSampleList samples(TSampleReading::Numbers);
    TStringList plain;
    for (int step = 0; step < 60000; ++step) {
        const String sample = std::to_string(step) + ";" + String(static_cast<std::size_t>(random.Random(60)), '7');
        samples.Append(sample, 500);
        plain.Add(sample);
        if (plain.Count() > 500) plain.Delete(0);
        if (step % 1999 == 1000) {  // longer than any: moved first, it would cover the next
            const int at = plain.Count() - 1 - random.Random(100);
            const String edit(120, '5');
            samples.SetStrings(at, edit);
            plain.SetStrings(at, edit);
        }
        if (step % 997 == 0) {
            ASSERT_EQ(samples.Text(), plain.Text()) << "step " << step;
        }
    }
    ExpectSameAs(samples, plain, 0, 0);
    // A first text edited to lie last, then a compaction: moved first, it
    // would cover the texts after it.
    TSampleList edited(TSampleReading::Levels);
    TStringList expected;
    for (int i = 0; i < 200; ++i) {
        const String text(100, static_cast<char>('a' + i % 26));
        edited.Append(text, 0);
        expected.Add(text);
    }
    for (TStringList* list : {static_cast<TStringList*>(&edited), &expected}) {
        list->SetStrings(0, String(3000, 'z'));
        list->DeleteRange(100, 60);
    }
    EXPECT_EQ(edited.Text(), expected.Text());
}

TEST(TSampleList, AppendingToAFullListDropsTheOldestAsASecondChange) {
    TSampleList samples(TSampleReading::Levels);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(samples.Append(std::to_string(i), 3), std::max(0, i - 2) > 0 ? 1 : 0);
    EXPECT_EQ(samples.Text(), "2\r\n3\r\n4\r\n");
    EXPECT_EQ(samples.Revision(), 7u);  // five appends, two of them trimming
    EXPECT_EQ(samples.Trim(1), 2);
    EXPECT_EQ(samples.Trim(0), 0);
    EXPECT_EQ(samples.Strings(0), "4");
}

// A sample of numbers shows each value's shortest text that reads back as
// it, and holds the values themselves; what is not a finite number holds
// what its text reads as.
TEST(TSampleList, ANumericSampleShowsItsShortestTextAndKeepsItsValues) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct {
        std::vector<double> Values;
        const char* Text;
        std::vector<double> Read;
    } const cases[] = {
        {{25, 49.5, -0.0, 1e300}, "25;49.5;-0;1e+300", {25, 49.5, -0.0, 1e300}},
        {{0.1, 1.0 / 3}, "0.1;0.3333333333333333", {0.1, 1.0 / 3}},
        {{}, "", {}},
        {{std::nan(""), inf, -inf, 5e-324}, "nan;inf;-inf;5e-324", {0, 0, 0, 5e-324}},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9}, "1;2;3;4;5;6;7;8;9", {1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const auto& c : cases) {
        TSampleList samples(TSampleReading::Numbers);
        samples.Append(c.Values, 0);
        EXPECT_EQ(samples.Strings(0), c.Text);
        ASSERT_EQ(samples.Fields(0), static_cast<int>(c.Read.size())) << c.Text;
        for (std::size_t f = 0; f < c.Read.size(); ++f) {
            EXPECT_EQ(samples.Values(static_cast<int>(f + 1))[0], c.Read[f]) << c.Text;
            EXPECT_EQ(std::signbit(samples.Values(static_cast<int>(f + 1))[0]), std::signbit(c.Read[f])) << c.Text;
        }
        EXPECT_EQ(ReadSample(c.Text).Values, ReadSample(samples.Strings(0)).Values);
    }
}

TEST(TSampleList, BothGraphsTakeSamplesOfNumbers) {
    TqxAGraph analog(nullptr);
    analog.SetMaxItems(2);
    const double first[] = {12.5, 0.1};
    analog.AddValues(first, false);
    analog.AddValues(std::vector<double>{1, 2, 3}, false);
    EXPECT_EQ(analog.AddValues(std::vector<double>{7}, false), 2);
    EXPECT_EQ(analog.LstValues()->Text(), "1;2;3\r\n7\r\n");
    TqxDGraph digital(nullptr);
    const bool levels[] = {true, false, false, true};
    EXPECT_EQ(digital.AddValues(levels, false), 1);
    EXPECT_EQ(digital.AddValues(std::span<const bool>(), false), 2);
    EXPECT_EQ(digital.LstValues()->Text(), "1001\r\n\r\n");
}

namespace {

// A sample of up to eight fields, with repeated values, signed zeros, huge
// values and fields that read 0 ("nan", empty, text).
String ExtremesSample(TGenerator& Random) {
    static const char* const odd[] = {"nan", "", "x", "-0", "1e308", "-1e308", "inf"};
    String sample;
    const int fields = Random.Random(9);
    for (int f = 0; f < fields; ++f) {
        const int kind = Random.Random(20);
        sample += f ? ";" : "";
        sample += kind < 2 ? String(odd[Random.Random(7)]) : std::to_string(Random.Random(kind < 10 ? 7 : 2000) - 1000);
    }
    return sample;
}

// The fewest fields of any sample, and the extremes of some stretches of
// each trace, short and middling ones at any place and long ones over most
// of the list, against a walk over every sample.
void ExpectExtremesOfEveryValue(const TSampleList& Samples, TGenerator& Random, int Stretches) {
    const int count = Samples.Count();
    int fewest = MaxFields;
    for (int i = 0; i < count; ++i) fewest = std::min(fewest, Samples.Fields(i));
    ASSERT_EQ(Samples.FewestFields(), fewest);
    for (int t = 1; count > 0 && t <= MaxFields && Samples.Values(t); ++t) {
        const double* values = Samples.Values(t);
        for (int s = 0; s < Stretches; ++s) {
            const bool longOne = s % 3 == 2;
            const int from = longOne ? Random.Random(std::min(count, 40)) : Random.Random(count);
            const int to = longOne ? count - 1 - Random.Random(std::min(count - from, 40))
                                   : from + Random.Random(std::min(count - from, s % 3 ? 70000 : 600));
            const auto [low, high] = std::minmax_element(values + from, values + to + 1);
            const TValueRange range = Samples.Extremes(t, from, to);
            ASSERT_EQ(range.Low, *low) << "trace " << t << ", samples " << from << " to " << to << " of " << count;
            ASSERT_EQ(range.High, *high) << "trace " << t << ", samples " << from << " to " << to << " of " << count;
        }
    }
}

// Change number Choice of five that random list tests make between
// checks: an insert, an edit, a range deleted, one deleted, the end cut;
// false for any other Choice.
bool EditAtRandom(TSampleList& Samples, TGenerator& Random, const String& Sample, int Choice) {
    const int count = Samples.Count();
    switch (Choice) {
        case 0:
            Samples.Insert(Random.Random(count + 1), Sample);
            return true;
        case 1:
            Samples.SetStrings(Random.Random(count), Sample);
            return true;
        case 2: {
            const int at = Random.Random(count);
            Samples.DeleteRange(at, Random.Random(count - at) / 8);
            return true;
        }
        case 3:
            Samples.Delete(Random.Random(count));
            return true;
        case 4:
            Samples.Trim(count - Random.Random(count / 4 + 1));
            return true;
        default:
            return false;
    }
}

}  // namespace

// The extremes read from the blocks are those of every value, and the
// fewest fields those of every sample, after every kind of change: appends at a limit that drops the front, inserts, edits
// and deletes anywhere, a load, a copy and clearing.
TEST(TSampleList, ExtremesByBlocksAreThoseOfEveryValue) {
    TGenerator random;
    TSampleList samples(TSampleReading::Numbers);
    for (int step = 0; step < 30000; ++step) {
        const String sample = ExtremesSample(random);
        const int count = samples.Count();
        const int choice = random.Random(count < 20 ? 2 : 24);
        if (!EditAtRandom(samples, random, sample, choice)) {
            if (choice == 5) {
                const double values[] = {random.Random(100) - 50.0, std::nan(""), -0.0};
                samples.Append(std::span(values, static_cast<std::size_t>(random.Random(4))), count);
            } else {
                samples.Append(sample, step < 15000 ? 0 : 3000 + random.Random(2000));
            }
        }
        if (step == 10000) samples.SetText(samples.Text() + "1;2\r3\n\n4");
        if (step == 20000) {
            TStringList plain;
            plain.Assign(&samples);
            samples.Assign(&plain);
        }
        if (step == 25000) samples.Clear();
        ExpectExtremesOfEveryValue(samples, random, 6);
    }
    // Long enough for the largest blocks, full and at the front of a ring.
    TSampleList ring(TSampleReading::Numbers);
    for (int i = 0; i < (1 << 20) + 70000; ++i) {
        const double value[] = {static_cast<double>(random.Random(1 << 30))};
        ring.Append(value, (1 << 20) + 40000);
        if (i == (1 << 20) + 1000) ExpectExtremesOfEveryValue(ring, random, 60);
    }
    ExpectExtremesOfEveryValue(ring, random, 60);
}

namespace {

// Digital samples: runs of levels that change with the odds Change in 64,
// now and then shorter, longer or with a foreign character.
String LevelsSample(TGenerator& Random, String& Levels, int Change) {
    for (char& level : Levels)
        if (Random.Random(64) < Change) level = level == '0' ? '1' : '0';
    String sample = Levels;
    const int size = static_cast<int>(sample.size());
    if (Random.Random(3000) == 0) sample.resize(static_cast<std::size_t>(Random.Random(size + 1)));
    if (Random.Random(3000) == 0) sample += String(70, '1');
    if (Random.Random(5000) == 0 && !sample.empty())
        sample[static_cast<std::size_t>(Random.Random(static_cast<int>(sample.size())))] = '2';
    return sample;
}

// The walks over some stretches, short and middling ones at any place and
// long ones over most of the list, from states that may have ended some
// traces, against a walk over every sample.
void ExpectLevelsOfEverySample(const TSampleList& Samples, TGenerator& Random, int Stretches) {
    const int count = Samples.Count();
    for (int s = 0; s < Stretches && count > 0; ++s) {
        const bool longOne = s % 3 == 2;
        const int from = longOne ? Random.Random(std::min(count, 40)) : Random.Random(count);
        const int to = longOne ? count - 1 - Random.Random(std::min(count - from, 40))
                               : from + Random.Random(std::min(count - from, s % 3 ? 70000 : 600));
        const int group = Random.Random(3);
        const TLevels start = ReadLevels(Samples.Sample(from), 64 * static_cast<std::size_t>(group));
        const std::uint64_t going = start.Valid & (Random.Random(4) ? ~std::uint64_t{0} : 0x5555'0000'FFFF'1234u);
        TLevelWalk walk{.Going = going, .Levels = (start.High & going) | (~going & 0xF0F0)};
        TLevelWalk expected = walk;
        TLevelChanges changes;
        for (int k = from + 1; k <= to; ++k)
            changes.Add(expected.Step(ReadLevels(Samples.Sample(k), 64 * static_cast<std::size_t>(group))));
        const TLevelChanges walked = Samples.WalkLevels(group, from, to, walk);
        const auto where = [&] {
            return "group " + std::to_string(group) + ", samples " + std::to_string(from) + " to " +
                   std::to_string(to) + " of " + std::to_string(count);
        };
        ASSERT_EQ(walked.Once, changes.Once) << where();
        ASSERT_EQ(walked.Twice, changes.Twice) << where();
        ASSERT_EQ(walk.Going, expected.Going) << where();
        ASSERT_EQ(walk.Levels, expected.Levels) << where();
    }
}

}  // namespace

// Walks over the level blocks are walks over every sample after every kind
// of change: appends at a limit that drops the front, inserts, edits and
// deletes anywhere, wider samples than before, a load, a copy and clearing.
TEST(TSampleList, LevelsByBlocksAreThoseOfEverySample) {
    TGenerator random;
    TSampleList samples(TSampleReading::Levels);
    String levels(static_cast<std::size_t>(60), '0');
    for (int step = 0; step < 30000; ++step) {
        const String sample = LevelsSample(random, levels, step % 5000 < 2500 ? 1 : 20);
        const int count = samples.Count();
        if (!EditAtRandom(samples, random, sample, count < 20 ? 0 : random.Random(40)))
            samples.Append(sample, step < 15000 ? 0 : 3000 + random.Random(2000));
        if (step == 4000) levels.resize(130, '1');  // a second and third group of traces
        if (step == 10000) samples.SetText(samples.Text() + "01\r10\n\n11");
        if (step == 20000) {
            TStringList plain;
            plain.Assign(&samples);
            samples.Assign(&plain);
        }
        if (step == 25000) samples.Clear();
        ExpectLevelsOfEverySample(samples, random, 4);
    }
    // Long enough for the largest blocks, full and at the front of a ring.
    TSampleList ring(TSampleReading::Levels);
    String ringLevels(static_cast<std::size_t>(8), '0');
    for (int i = 0; i < (1 << 20) + 70000; ++i) {
        ring.Append(LevelsSample(random, ringLevels, i % 300000 < 150000 ? 0 : 2), (1 << 20) + 40000);
        if (i == (1 << 20) + 1000) ExpectLevelsOfEverySample(ring, random, 60);
    }
    ExpectLevelsOfEverySample(ring, random, 60);
}
