/*
 * Holds samples as texts packed in one character block, with a 32-bit offset and length for each,
 * and keeps derived data beside them so that a paint need not read all of them. Depending on the
 * list's reading, that data is columns of parsed numbers with trees of their extremes, or trees of
 * level changes for groups of 64 characters. An edit stores the text and its span first and
 * updates the derived data after, because the level trees read samples back through the spans.
 * ColumnRuns tells which samples share a pixel column; Extremes and WalkLevels then answer for
 * such a stretch, taking whole blocks where they can.
 */
#include "graphs/qxSamples.hpp"

#include <cfloat>
#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/SysUtils.hpp"

namespace qxSamples {

namespace {

double FieldValue(std::string_view Field) {
    while (Field.starts_with(' ')) Field.remove_prefix(1);
    const TDecimal<double> number = ScanDecimal<double>(Field);
    // An infinite result becomes the largest finite double of its sign, so no infinity from a text
    // gets into the columns and their extremes.
    if (std::isinf(number.Value)) return std::copysign(DBL_MAX, number.Value);
    return number.Value;
}

// The block's offsets and lengths are 32 bits.
constexpr std::size_t MaxBlock = std::numeric_limits<std::uint32_t>::max();

// Called before a size or offset is narrowed to 32 bits, so that the casts to uint32_t lose
// nothing.
void CheckBlockSize(std::size_t Size) {
    if (Size > MaxBlock) throw EOutOfResources("The samples' texts take more than 4 GiB");
}

}  // namespace

// A ";" ends a field rather than starting one: "1;2;" has two fields, "1;;2" three and an empty
// text none. Fields past MaxFields are ignored.
TSampleFields ReadSample(std::string_view Sample) {
    TSampleFields sample;
    while (!Sample.empty() && sample.Fields < MaxFields) {
        const std::size_t end = Sample.find(';');
        sample.Values[static_cast<std::size_t>(sample.Fields++)] = FieldValue(Sample.substr(0, end));
        Sample = end == std::string_view::npos ? std::string_view() : Sample.substr(end + 1);
    }
    return sample;
}

void WriteSampleText(std::span<const double> Values, String& Text) {
    Text.clear();
    // The shortest text that reads back as the same double takes at most 24 characters, so
    // to_chars cannot run out of room here. {1.5, 2} becomes "1.5;2".
    char number[40];
    for (std::size_t i = 0; i < Values.size(); ++i) {
        if (i > 0) Text += ';';
        Text.append(number, std::to_chars(number, number + sizeof number, Values[i]).ptr);
    }
}

// Last is the newest sample's number, not the count. Without FullWidth each sample has its own
// column up to Left + Width, and a negative Width gives no runs. With it the samples are spread
// over the width, and a negative Width spreads them to the left.
std::vector<TColumnRun> ColumnRuns(std::int64_t Left, std::int64_t Width, std::int64_t Last, bool FullWidth) {
    // A sample number times a width can pass 63 bits, so the products are taken in 128.
    __extension__ using TWide = __int128;
    std::vector<TColumnRun> runs;
    runs.reserve(static_cast<std::size_t>(std::max<std::int64_t>(0, std::min(Last, Width < 0 ? -Width : Width)) + 1));
    if (!FullWidth) {
        for (std::int64_t d = 0; d <= std::min(Last, Width); ++d) runs.push_back({Left + d, d, d});
        return runs;
    }
    // Samples 0 and 1 both go to the first column, wherever the division would put sample 1: with
    // Last 4 and Width 100, sample 1 is at Left and sample 2 at Left + 50.
    runs.push_back({Left, 0, std::min<std::int64_t>(Last, 1)});
    const std::int64_t e = Width < 0 ? -Width : Width;
    for (std::int64_t d = 2; d <= Last;) {
        // Jumps from column to column instead of from sample to sample. With Last 100 and Width
        // 10, d = 10 gives column 1, whose last sample is (2 * 100 - 1) / 10 = 19, so the next d
        // is 20. Sample 100 falls on column 10, the right edge.
        const auto c = static_cast<std::int64_t>(TWide{d} * e / Last);
        const std::int64_t end =
            e == 0 ? Last : static_cast<std::int64_t>(std::min<TWide>(Last, ((TWide{c} + 1) * Last - 1) / e));
        const std::int64_t x = Left + (Width < 0 ? -c : c);
        // Later samples of column 0 join the run made above. At a width of 0 that is all of them,
        // since then the end is Last.
        if (runs.back().X == x)
            runs.back().D1 = end;
        else
            runs.push_back({x, d, end});
        d = end + 1;
    }
    return runs;
}

// ---- extremes by blocks ------------------------------------------------------------------

std::int64_t TColumnExtremes::Where(int Level, std::int64_t Number, bool High) const {
    // A block stores which of its 16 parts holds the extreme, not the value, so the way down is
    // followed part by part. From block 3 of level 1, part 5 leads to block 3 * 16 + 5 = 53 of
    // level 0, and part 2 there to value 53 * 16 + 2 = 850. At level -1 the number is already a
    // value's.
    for (; Level >= 0; --Level) Number = (Number << TTree::PartBits) | Part(FTree.Block(Level, Number), High);
    return Number;
}

// Numbers here are the tree's own, and a value's place in the column is its number less First().
// Above level 0 the blocks below are asked through Where, so they must be up to date first.
std::uint8_t TColumnExtremes::Summary(const double* Values, int Level, std::int64_t Number) const {
    if (FTree.Cut(Level, Number)) return 0;
    const auto value = [&](std::int64_t At) { return Values[At - FTree.First()]; };
    const std::int64_t first = Number << TTree::PartBits;
    std::int64_t low = first, high = first;
    double least = value(Where(Level - 1, first, false)), greatest = value(Where(Level - 1, first, true));
    for (std::int64_t part = first + 1; part <= (first | TTree::PartMask); ++part) {
        // The strict comparison keeps the first of equal values.
        if (const double v = value(Where(Level - 1, part, false)); v < least) {
            least = v;
            low = part;
        }
        if (const double v = value(Where(Level - 1, part, true)); v > greatest) {
            greatest = v;
            high = part;
        }
    }
    // Both part numbers are 0 to 15 and share one byte: the least in part 3 and the greatest in
    // part 12 give 3 + 12 * 16 = 195.
    return static_cast<std::uint8_t>((low & TTree::PartMask) | (high & TTree::PartMask) << TTree::PartBits);
}

// The stretch is read level by level: the values up to the first whole
// block of 16 and back from the last, then those blocks up to the first
// whole block of 256, and so on.
TValueRange TColumnExtremes::Extremes(const double* Values, std::size_t From, std::size_t To) const {
    // From and To are places in the column, both included, with From <= To; block numbers need
    // First() added.
    const std::int64_t first = FTree.First();
    double least = Values[From], greatest = Values[From];
    const auto values = [&](std::int64_t Begin, std::int64_t End) {
        for (std::int64_t n = Begin; n < End; ++n) {
            least = std::min(least, Values[n]);
            greatest = std::max(greatest, Values[n]);
        }
    };
    const auto blocks = [&](int Level, std::int64_t Begin, std::int64_t End) {
        for (std::int64_t n = Begin; n < End; ++n) {
            least = std::min(least, Values[Where(Level, n, false) - first]);
            greatest = std::max(greatest, Values[Where(Level, n, true) - first]);
        }
    };
    const auto units = [&](int Level, std::int64_t Begin, std::int64_t End) {
        if (Level < 0)
            values(Begin - first, End - first);
        else
            blocks(Level, Begin, End);
    };
    // From here on the stretch is half open. With First() 0, From 5 and To 300 it is 5 to 301:
    // values 5 to 15 and 288 to 300 are read singly, then blocks 1 to 17 of level 0, as no whole
    // block of 256 lies between.
    std::int64_t low = first + static_cast<std::int64_t>(From), high = first + static_cast<std::int64_t>(To) + 1;
    for (int level = -1;; ++level) {
        const std::int64_t wholeLow = (low + TTree::PartMask) >> TTree::PartBits, wholeHigh = high >> TTree::PartBits;
        // At the top level, or with no whole block of the next one inside, what is left is read in
        // units of this level.
        if (level == TTree::Levels - 1 || wholeLow >= wholeHigh) {
            units(level, low, high);
            return {least, greatest};
        }
        units(level, low, wholeLow << TTree::PartBits);
        units(level, wholeHigh << TTree::PartBits, high);
        low = wholeLow;
        high = wholeHigh;
    }
}

// ---- levels by blocks ----------------------------------------------------------------------

namespace {

// The lowest bit of each of a word's eight bytes, gathered into eight bits
// (byte i gives bit i).
std::uint64_t Gather(std::uint64_t ByteBits) { return (ByteBits * 0x0102040810204080u) >> 56; }

}  // namespace

// Bit i stands for character First + i. "10x1" gives High 9 (bits 0 and 3) and Valid 11 (bits 0, 1
// and 3). A High bit means something only where its Valid bit is set, and characters past the
// sample's end leave both at 0.
TLevels ReadLevels(std::string_view Sample, std::size_t First) {
    // "0" and "1" differ in the lowest bit alone, which is the level.
    constexpr std::uint64_t ones = 0x0101010101010101u, low7 = 0x7F7F7F7F7F7F7F7Fu, tops = 0x8080808080808080u;
    TLevels levels;
    const std::size_t end = std::min(Sample.size(), First + 64);
    std::size_t i = First;
    // Eight characters at a time: a byte of (c | 1) ^ "1" is 0 for "0" and "1" alone.
    if constexpr (std::endian::native == std::endian::little)
        for (; i + 8 <= end; i += 8) {
            std::uint64_t word;
            std::memcpy(&word, Sample.data() + i, 8);
            const std::uint64_t other = (word | ones) ^ (ones * '1');
            // Adding 7F to the low seven bits of a byte sets its top bit unless they were all 0,
            // and cannot carry into the next byte. Or-ing the byte itself catches a top bit that
            // was already set.
            const std::uint64_t foreign = (((other & low7) + low7) | other) & tops;
            levels.High |= Gather(word & ones) << (i - First);
            levels.Valid |= Gather((~foreign & tops) >> 7) << (i - First);
        }
    // Takes the last characters that do not fill a word, and all of them on a machine that is not
    // little endian.
    for (; i < end; ++i) {
        const auto c = static_cast<unsigned char>(Sample[i]);
        const std::uint64_t bit = std::uint64_t{1} << (i - First);
        levels.High |= (c & 1u) ? bit : 0;
        levels.Valid |= (c | 1u) == '1' ? bit : 0;
    }
    return levels;
}

// A trace is valid in a block only if it is in all 16 parts. The changes include the one into the
// block's first sample from the sample before it, so that neighbouring blocks join without a gap.
TSampleList::TLevelBlock TSampleList::LevelSummary(std::size_t Group, int Level, std::int64_t Number) const {
    const TLevelTree& tree = FLevelTrees[Group];
    TLevelBlock block;
    if (tree.Cut(Level, Number)) return block;
    block.Valid = ~std::uint64_t{0};
    const std::int64_t first = Number << TLevelTree::PartBits, last = first | TLevelTree::PartMask;
    if (Level > 0) {
        for (std::int64_t part = first; part <= last; ++part) {
            const TLevelBlock sub = tree.Block(Level - 1, part);
            block.Valid &= sub.Valid;
            block.Changes.Add(sub.Changes);
        }
        return block;
    }
    // The first sample held has none before it.
    std::uint64_t before = first > tree.First() ? SampleLevels(tree, Group, first - 1).High : 0;
    for (std::int64_t n = first; n <= last; ++n) {
        const TLevels read = SampleLevels(tree, Group, n);
        block.Valid &= read.Valid;
        if (n > tree.First()) block.Changes.Add(read.High ^ before);
        before = read.High;
    }
    return block;
}

// FSpans must already hold the new sample, since the summaries read it from there. An inserted
// sample shifts the numbers of all after it, so its trees are redone from Index on; a replaced one
// shifts nothing.
void TSampleList::PutLevels(std::size_t Index, std::string_view Sample, bool Replace) {
    const std::size_t count = FSpans.size();
    const std::size_t had = FLevelTrees.size();
    for (std::size_t g = 0; g < had; ++g) {
        TLevelTree& tree = FLevelTrees[g];
        if (!Replace && Index + 1 == count) {
            tree.Append(count, LevelSummarizer(g));
        } else if (!Replace) {
            tree.Refresh(count, Index, LevelSummarizer(g));
        } else {
            tree.Changed(count, Index, LevelSummarizer(g));
            // A block starting at the next sample holds the change into it.
            const std::int64_t next = tree.First() + static_cast<std::int64_t>(Index) + 1;
            // With First() 0 and sample 15 replaced, sample 16 opens the next block, which needs
            // redoing too. Any other next sample is in the block just redone.
            if (Index + 1 < count && (next & TLevelTree::PartMask) == 0)
                tree.Changed(count, Index + 1, LevelSummarizer(g));
        }
    }
    // A sample of 70 characters needs (70 + 63) / 64 = 2 groups, and an empty one none.
    const std::size_t groups = std::min(MaxLevelGroups, (Sample.size() + 63) / 64);
    for (std::size_t g = had; g < groups; ++g) {
        // The tree is added before it is filled because LevelSummary looks it up in FLevelTrees.
        // It starts at sample 0, so the samples that were there before are covered as well.
        FLevelTrees.emplace_back();
        FLevelTrees.back().Refresh(count, 0, LevelSummarizer(g));
    }
}

// Walks the samples in order, taking a whole block at once where every
// trace still going holds "0" or "1" in all of its samples; the levels of
// such traces after a block are read from its last sample only when they
// are needed.
class TSampleList::TLevelWalker {
public:
    TLevelWalker(const TSampleList& List, std::size_t Group, TLevelWalk& Walk)
        : FList(List), FGroup(Group), FWalk(Walk) {
        // A group that no sample reaches, or one past MaxLevelGroups, has no tree; its samples are
        // then read one by one.
        if (Group < List.FLevelTrees.size()) FTree = &List.FLevelTrees[Group];
    }
    TLevelChanges Walk(std::int64_t From, std::int64_t To) {
        const std::int64_t first = FTree ? FTree->First() : 0;
        // The caller has already stepped through sample From, so the walk starts one later. A
        // block that begins at the list's first sample is therefore never taken whole, and the
        // change it may still hold from a sample dropped before it does no harm.
        Span(-1, first + From + 1, first + To + 1);
        if (FPending) TakeLevels(To);
        return FChanges;
    }

private:
    // Units Begin .. End - 1 of Level: the whole blocks of the next level
    // between, and the units of this one on each side.
    void Span(int Level, std::int64_t Begin, std::int64_t End) {
        // Splits the stretch as Extremes does, but left side, middle and right side must run in
        // sample order here, because a change depends on the level before it.
        const std::int64_t wholeLow = (Begin + TLevelTree::PartMask) >> TLevelTree::PartBits;
        const std::int64_t wholeHigh = End >> TLevelTree::PartBits;
        if (!FTree || Level == TLevelTree::Levels - 1 || wholeLow >= wholeHigh) {
            Units(Level, Begin, End);
            return;
        }
        Units(Level, Begin, wholeLow << TLevelTree::PartBits);
        Span(Level + 1, wholeLow, wholeHigh);
        Units(Level, wholeHigh << TLevelTree::PartBits, End);
    }
    void Units(int Level, std::int64_t Begin, std::int64_t End) {
        const std::int64_t first = FTree ? FTree->First() : 0;
        for (std::int64_t n = Begin; n < End && FWalk.Going != 0; ++n) {
            if (Level < 0) {
                // Step compares with the sample before, so the levels skipped by a block have to
                // be fetched first.
                if (FPending) TakeLevels(n - first - 1);
                FChanges.Add(FWalk.Step(ReadLevels(FList.Sample(n - first), 64 * FGroup)));
                continue;
            }
            const TLevelBlock block = FTree->Block(Level, n);
            // Some trace still going meets another character or a short sample in this block. The
            // level below is walked instead, down to single samples if need be, to find where it
            // ends.
            if ((FWalk.Going & ~block.Valid) != 0) {
                Units(Level - 1, n << TLevelTree::PartBits, (n + 1) << TLevelTree::PartBits);
                continue;
            }
            // Traces that ended earlier are masked out, as the block counts their later changes
            // too.
            FChanges.Add({block.Changes.Once & FWalk.Going, block.Changes.Twice & FWalk.Going});
            FPending = true;
        }
    }
    // The going traces' levels, those of sample Index.
    void TakeLevels(std::int64_t Index) {
        const std::uint64_t high = ReadLevels(FList.Sample(Index), 64 * FGroup).High;
        // Ended traces keep the level they ended with.
        FWalk.Levels = (FWalk.Levels & ~FWalk.Going) | (high & FWalk.Going);
        FPending = false;
    }

    const TSampleList& FList;
    std::size_t FGroup;
    // The caller's state, carried from one column to the next.
    TLevelWalk& FWalk;
    const TLevelTree* FTree = nullptr;
    TLevelChanges FChanges;
    bool FPending = false;  // the going traces' levels are those of the last unit, not yet read
};

// The changes returned are those of this stretch alone, while Walk goes on from call to call, so
// stretches must be asked for in sample order.
TLevelChanges TSampleList::WalkLevels(int Group, std::int64_t From, std::int64_t To, TLevelWalk& Walk) const {
    return TLevelWalker(*this, static_cast<std::size_t>(Group), Walk).Walk(From, To);
}

// ---- the string list ------------------------------------------------------------------

std::string_view TSampleList::Sample(std::int64_t Index) const {
    // The view points into FBlock and holds only until a text is stored or the block compacted.
    // Index is not checked here.
    const TSpan& span = FSpans[static_cast<std::size_t>(Index)];
    return {FBlock.data() + span.Offset, span.Length};
}

String TSampleList::Strings(int Index) const {
    CheckIndex(Index, Count() - 1);
    return String(Sample(Index));
}

void TSampleList::SetStrings(int Index, const String& S) {
    CheckIndex(Index, Count() - 1);
    const auto index = static_cast<std::size_t>(Index);
    // The old text still counts as used while the new one is stored: a compaction inside Store
    // relies on FUnused agreeing with the spans in the list.
    const TSpan span = Store(S);
    Forget(FSpans[index]);
    FSpans[index] = span;
    if (ReadsNumbers()) PutFields(index, ReadSample(S), true);
    if (ReadsLevels()) PutLevels(index, S, true);
    CompactIfWasteful();
    Changed();
}

// Index may equal the count, which appends. Anywhere else the trees are redone from Index on, so
// appending is the cheap case.
void TSampleList::Insert(int Index, const String& S) {
    CheckIndex(Index, Count());
    const auto index = static_cast<std::size_t>(Index);
    const TSampleFields fields = ReadsNumbers() ? ReadSample(S) : TSampleFields{};
    if (index == FSpans.size()) {
        PushBack(S, fields);
    } else {
        FSpans.insert(index, Store(S));
        if (ReadsNumbers()) PutFields(index, fields, false);
        if (ReadsLevels()) PutLevels(index, S, false);
    }
    Changed();
}

void TSampleList::DeleteRange(int Index, int Count) {
    if (Count <= 0) return;
    CheckIndex(Index, this->Count() - 1);
    // Compared by subtraction, since Index + Count could overflow an int.
    if (Count > this->Count() - Index)
        throw EListError("List index out of bounds (" + IntToStr(std::int64_t{Index} + Count - 1) + ")");
    const auto index = static_cast<std::size_t>(Index);
    const auto count = static_cast<std::size_t>(Count);
    for (std::size_t i = index; i < index + count; ++i) Forget(FSpans[i]);
    FSpans.erase(index, count);
    if (ReadsNumbers()) {
        // The counts are taken down while FFields still tells how many fields the deleted samples
        // had.
        for (std::size_t i = index; i < index + count; ++i) --FWithFields[FFields[i]];
        FFields.erase(index, count);
        for (std::size_t t = 0; t < static_cast<std::size_t>(FWidth); ++t) {
            FValues[t].erase(index, count);
            // Dropping from the front leaves the tree numbers of the remaining samples as they
            // are, so nothing is summarised again. This keeps a full list that takes new samples
            // cheap; a deletion further in shifts numbers and needs a Refresh.
            if (index == 0)
                FExtremes[t].DropFront(count);
            else
                FExtremes[t].Refresh(FValues[t].data(), FValues[t].size(), index);
        }
        // An empty list forgets its width, so the next sample sets it anew.
        if (FSpans.size() == 0) FWidth = 0;
    }
    for (std::size_t g = 0; g < FLevelTrees.size(); ++g) {
        if (index == 0)
            FLevelTrees[g].DropFront(count);
        else
            FLevelTrees[g].Refresh(FSpans.size(), index, LevelSummarizer(g));
    }
    if (FSpans.size() == 0) FLevelTrees.clear();
    CompactIfWasteful();
    Changed();
}

String TSampleList::Text() const {
    String text;
    // The room is exact: the texts in use plus a line break after each sample, the last one
    // included.
    text.reserve(FBlock.size() - FUnused + 2 * FSpans.size());
    for (std::size_t i = 0; i < FSpans.size(); ++i) text.append(Sample(static_cast<std::int64_t>(i))).append("\r\n");
    return text;
}

// The text becomes the block: its lines are the samples where they lie.
void TSampleList::SetText(String Value) {
    CheckBlockSize(Value.size());
    // Built aside, so that a failure on the way leaves the present samples as they were.
    TSampleList fresh(FReading);
    fresh.FBlock = std::move(Value);
    // Taken after the move, because the offsets are measured from where the text now lies. The
    // block must not be compacted while the lines are being read from it.
    const std::string_view block = fresh.FBlock;
    std::size_t used = 0;
    ForEachLine(block, [&](std::string_view Line) {
        fresh.FSpans.push_back(
            {static_cast<std::uint32_t>(Line.data() - block.data()), static_cast<std::uint32_t>(Line.size())});
        if (ReadsNumbers()) fresh.PutFields(fresh.FFields.size(), ReadSample(Line), false);
        if (ReadsLevels()) fresh.PutLevels(fresh.FSpans.size() - 1, Line, false);
        used += Line.size();
    });
    // The line breaks stay in the block as unused characters: "ab", a CR LF pair and "cd" make 6,
    // of which 2 are unused.
    fresh.FUnused = block.size() - used;
    fresh.CompactIfWasteful();
    TakeSamples(fresh);
    Changed();
}

void TSampleList::ReplaceItems(std::vector<String> Items) {
    TSampleList fresh(FReading);
    // If the samples grow too large together, the exception leaves this list untouched.
    for (const String& item : Items) fresh.PushBack(item, ReadsNumbers() ? ReadSample(item) : TSampleFields{});
    TakeSamples(fresh);
}

// ---- what the graphs do with it --------------------------------------------------------

int TSampleList::Append(std::string_view Sample, int MaxItems) {
    PushBack(Sample, ReadsNumbers() ? ReadSample(Sample) : TSampleFields{});
    Changed();
    // Returns how many old samples were dropped, not how many are held.
    return Trim(MaxItems);
}

// The numbers are those the text reads back as: a finite value is its own
// text's, and "inf", "-inf" and "nan" read 0.
int TSampleList::Append(std::span<const double> Values, int MaxItems) {
    TSampleFields fields;
    if (ReadsNumbers()) {
        // Values past MaxFields still appear in the sample's text but get no column.
        fields.Fields = static_cast<int>(std::min<std::size_t>(Values.size(), MaxFields));
        for (int f = 0; f < fields.Fields; ++f) {
            const double value = Values[static_cast<std::size_t>(f)];
            fields.Values[static_cast<std::size_t>(f)] = std::isfinite(value) ? value : 0.0;
        }
    }
    WriteSampleText(Values, FNumbersText);
    PushBack(FNumbersText, fields);
    Changed();
    return Trim(MaxItems);
}

bool TSampleList::DeleteSample(int Index) {
    // A negative Index passes this test and is refused by Delete with an exception.
    if (Index > Count() - 1) return false;
    Delete(Index);
    return true;
}

int TSampleList::Trim(int MaxItems) {
    // 0 or less means no limit. With 105 samples and MaxItems 100, the oldest 5 go.
    if (MaxItems <= 0) return 0;
    const int excess = Count() - MaxItems;
    if (excess <= 0) return 0;
    DeleteRange(0, excess);
    return excess;
}

const double* TSampleList::Values(int Trace) const {
    // Trace counts from 1. The pointer is good until the samples next change, as a column may move
    // when it grows.
    return Trace <= FWidth ? FValues[static_cast<std::size_t>(Trace - 1)].data() : nullptr;
}

int TSampleList::FewestFields() const {
    // FWithFields counts the samples by their number of fields, so its first entry above 0 is the
    // fewest. Traces up to that number have a value of their own in all samples. An empty list
    // gives MaxFields.
    int fields = 0;
    while (fields < MaxFields && FWithFields[static_cast<std::size_t>(fields)] == 0) ++fields;
    return fields;
}

TValueRange TSampleList::Extremes(int Trace, std::int64_t From, std::int64_t To) const {
    // Trace counts from 1 and must have a column; From and To are both included and must lie in
    // the list.
    const auto t = static_cast<std::size_t>(Trace - 1);
    return FExtremes[t].Extremes(FValues[t].data(), static_cast<std::size_t>(From), static_cast<std::size_t>(To));
}

// ---- storage ------------------------------------------------------------------------------

void TSampleList::PushBack(std::string_view Sample, const TSampleFields& Fields) {
    // The span comes first, as PutLevels reads the sample through it.
    FSpans.push_back(Store(Sample));
    if (ReadsNumbers()) PutFields(FFields.size(), Fields, false);
    if (ReadsLevels()) PutLevels(FSpans.size() - 1, Sample, false);
}

TSampleList::TSpan TSampleList::Store(std::string_view Text) {
    // Near the size limit the unused room is reclaimed before giving up. If the text still does
    // not fit, the check throws before anything is appended.
    if (FBlock.size() + Text.size() > MaxBlock && FUnused > 0) Compact();
    CheckBlockSize(FBlock.size() + Text.size());
    const TSpan span{static_cast<std::uint32_t>(FBlock.size()), static_cast<std::uint32_t>(Text.size())};
    FBlock.append(Text);
    return span;
}

void TSampleList::CompactIfWasteful() {
    // A block of 80000 characters is compacted at 10000 unused. The eighth means at most seven
    // characters are copied for each one freed, and the floor of 4096 spares small blocks frequent
    // compactions.
    if (FUnused >= 4096 && FUnused >= FBlock.size() / 8) Compact();
}

// Texts lying in list order, as a full list taking samples keeps them, move
// down in place while they fill at least half the block's room: nothing to
// allocate and fault in. Otherwise they go to a new block with a quarter
// more room, so that a full list taking samples fills it up to the next
// compaction (after about a seventh more) instead of copying it all to a
// block twice the size.
void TSampleList::Compact() {
    const std::size_t used = FBlock.size() - FUnused;
    if (used >= FBlock.capacity() / 2 && TextsInOrder()) {
        std::size_t at = 0;
        for (std::size_t i = 0; i < FSpans.size(); ++i) {
            TSpan& span = FSpans[i];
            // Source and target may overlap, hence memmove. With the texts in order, the target
            // never lies past the source, so no text still to be moved is overwritten: texts at 4
            // (length 3) and 10 (length 2) go to 0 and 3.
            std::memmove(FBlock.data() + at, FBlock.data() + span.Offset, span.Length);
            span.Offset = static_cast<std::uint32_t>(at);
            at += span.Length;
        }
        FBlock.resize(at);
        FUnused = 0;
        return;
    }
    String block;
    block.reserve(std::min(used + used / 4, MaxBlock));
    for (std::size_t i = 0; i < FSpans.size(); ++i) {
        TSpan& span = FSpans[i];
        // The view is taken with the old offset, before the next line changes it. FBlock stays
        // whole until the last text is copied.
        const std::string_view text = std::string_view(FBlock).substr(span.Offset, span.Length);
        span.Offset = static_cast<std::uint32_t>(block.size());
        block.append(text);
    }
    FBlock = std::move(block);
    FUnused = 0;
}

// A text replaced or inserted in the middle is stored at the block's end and breaks the order;
// copying to a new block restores it.
bool TSampleList::TextsInOrder() const {
    std::size_t end = 0;
    for (std::size_t i = 0; i < FSpans.size(); ++i) {
        if (FSpans[i].Offset < end) return false;
        end = std::size_t{FSpans[i].Offset} + FSpans[i].Length;
    }
    return true;
}

void TSampleList::PutFields(std::size_t Index, const TSampleFields& Sample, bool Replace) {
    // A wider sample than any before gives the others zeros for the new fields.
    for (; FWidth < Sample.Fields; ++FWidth) {
        auto& column = FValues[static_cast<std::size_t>(FWidth)];
        // Filled to the length before this sample, whose own value is put in below with the other
        // columns'.
        column.assign(FFields.size(), 0.0);
        FExtremes[static_cast<std::size_t>(FWidth)].Refresh(column.data(), column.size(), 0);
    }
    // Settled before FFields grows, since the comparison would fail afterwards.
    const bool appended = !Replace && Index == FFields.size();
    const auto put = [&](auto& Column, auto Value) {
        if (Replace)
            Column[Index] = Value;
        else if (appended)
            Column.push_back(Value);
        else
            Column.insert(Index, Value);
    };
    // Must come before FFields is overwritten, which holds the replaced sample's old number of
    // fields.
    if (Replace) --FWithFields[FFields[Index]];
    ++FWithFields[static_cast<std::size_t>(Sample.Fields)];
    put(FFields, static_cast<std::uint8_t>(Sample.Fields));
    // A sample with fewer fields still puts a value in each column, so that the columns stay as
    // long as FFields and one index serves them all.
    for (std::size_t t = 0; t < static_cast<std::size_t>(FWidth); ++t) {
        auto& column = FValues[t];
        put(column, Sample.Values[t]);
        if (Replace)
            FExtremes[t].Changed(column.data(), column.size(), Index);
        else if (appended)
            FExtremes[t].Append(column.data(), column.size());
        else
            FExtremes[t].Refresh(column.data(), column.size(), Index);
    }
}

// FReading is not taken over, so Other must have been made with the same one. The spans hold
// offsets rather than pointers and stay right when the block moves.
void TSampleList::TakeSamples(TSampleList& Other) {
    FBlock = std::move(Other.FBlock);
    FUnused = Other.FUnused;
    FSpans = std::move(Other.FSpans);
    FFields = std::move(Other.FFields);
    FWithFields = Other.FWithFields;
    FValues = std::move(Other.FValues);
    FExtremes = std::move(Other.FExtremes);
    FWidth = Other.FWidth;
    FLevelTrees = std::move(Other.FLevelTrees);
}

}  // namespace qxSamples
