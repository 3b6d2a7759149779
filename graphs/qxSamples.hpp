#pragma once
// The samples of a graph: a string list, oldest first, as code, resources
// and scripts see it, kept compact so that long recordings fit in memory
// and a full list takes a new sample at the same cost however long it is.
// The texts lie one after another in one block of characters; a list that
// reads numbers also keeps the fields of every sample as numbers, brought
// along with each change, for drawing.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/Classes.hpp"

namespace qxSamples {

constexpr int MaxFields = 8;

// The fields of a sample as numbers: Fields of them (at most eight are
// read), the rest of Values 0.
struct TSampleFields {
    int Fields = 0;
    std::array<double, MaxFields> Values{};
};

// Splits a sample at ";" and reads its first eight fields. A field is
// leading spaces and the longest decimal number at its start ("12abc" and
// "12,5" read 12); a field without one (empty, "abc", "nan") reads 0, and a
// number beyond a double's range the largest double of its sign.
TSampleFields ReadSample(std::string_view Sample);

// Text becomes the text of a sample of numbers: each value's shortest
// decimal text that reads back as it ("0.1", "25", "1e+20"), separated by
// ";". Text's room is used again.
void WriteSampleText(std::span<const double> Values, String& Text);

// Samples D0 .. D1 (counted from the first drawn) that share column X.
struct TColumnRun {
    std::int64_t X, D0, D1;
};

// The columns of the samples 0 .. Last drawn from column Left on, in runs
// of samples on one column: one sample per pixel up to Width, or spread
// over Width, the first two on the left edge and sample D at
// trunc(D * Width / Last).
std::vector<TColumnRun> ColumnRuns(std::int64_t Left, std::int64_t Width, std::int64_t Last, bool FullWidth);

// A vector whose front is dropped in constant time on average: dropped
// items stay until they make up an eighth of it.
template <class T>
class TSlidingVector {
public:
    std::size_t size() const { return FItems.size() - FFront; }
    const T* data() const { return FItems.data() + FFront; }
    T& operator[](std::size_t I) { return FItems[FFront + I]; }
    const T& operator[](std::size_t I) const { return FItems[FFront + I]; }
    void push_back(const T& Item) { FItems.push_back(Item); }
    void insert(std::size_t I, const T& Item) { FItems.insert(Begin(I), Item); }
    void erase(std::size_t I, std::size_t Count) {
        if (I > 0) {
            FItems.erase(Begin(I), Begin(I + Count));
            return;
        }
        FFront += Count;
        if (FFront >= 4096 && FFront >= FItems.size() / 8) Compact();
    }
    void assign(std::size_t Count, const T& Item) {
        FItems.assign(Count, Item);
        FFront = 0;
    }
    void resize(std::size_t Count) { FItems.resize(FFront + Count); }

private:
    auto Begin(std::size_t I) { return FItems.begin() + static_cast<std::ptrdiff_t>(FFront + I); }
    void Compact() {
        FItems.erase(FItems.begin(), Begin(0));
        FFront = 0;
    }
    std::vector<T> FItems;
    std::size_t FFront = 0;
};

// The least and greatest of some values.
struct TValueRange {
    double Low, High;
};

// Summaries of whole blocks of 16, 256, ... 16^5 items of a column, so
// that a long stretch is read from a few blocks instead of every item; what
// a block says is up to its user, who works it out (Summary(Level, Number),
// level 0 from the items, a larger one from its 16 parts). Only whole
// blocks are kept, each worked out once when its last item comes. Blocks
// are numbered from the first item the column ever held, so that dropping
// items at the front moves nothing; a block that lost items at the front
// is never read again and is left as it was.
template <class TBlock>
class TBlockTree {
public:
    static constexpr int Levels = 5;
    static constexpr int PartBits = 4;
    static constexpr std::int64_t PartMask = (1 << PartBits) - 1;
    // Blocks of Level hold 2^Shift(Level) items; level -1 is the items.
    static constexpr int Shift(int Level) { return PartBits * (Level + 1); }
    // The number one past the last whole block of Level, for End items.
    static std::int64_t WholeEnd(int Level, std::int64_t End) { return End >> Shift(Level); }

    // The number of the first item held.
    std::int64_t First() const { return FFirst; }
    TBlock Block(int Level, std::int64_t Number) const { return Blocks(Level)[Position(Level, Number)]; }
    // Whether block Number of Level lost items at the front.
    bool Cut(int Level, std::int64_t Number) const { return (Number << Shift(Level)) < FFirst; }

    // Item Count - 1 was appended. Inline: most items complete no block.
    template <class F>
    void Append(std::size_t Count, F Summary) {
        const std::int64_t end = FFirst + static_cast<std::int64_t>(Count);
        if ((end & PartMask) != 0) return;
        // An item that completes a block of 16 may complete one of 256, and so on.
        for (int level = 0; level < Levels && (end & ((std::int64_t{1} << Shift(level)) - 1)) == 0; ++level)
            Blocks(level).push_back(Summary(level, WholeEnd(level, end) - 1));
    }
    // Item Index of Count changed in place: the blocks holding it again.
    template <class F>
    void Changed(std::size_t Count, std::size_t Index, F Summary) {
        const std::int64_t at = FFirst + static_cast<std::int64_t>(Index);
        const std::int64_t end = FFirst + static_cast<std::int64_t>(Count);
        for (int level = 0; level < Levels; ++level) {
            const std::int64_t number = at >> Shift(level);
            if (number >= WholeEnd(level, end) || Cut(level, number)) break;  // and so is every larger block
            Blocks(level)[Position(level, number)] = Summary(level, number);
        }
    }
    // Items From .. of Count changed or moved (inserted or deleted there);
    // all of them for From 0.
    template <class F>
    void Refresh(std::size_t Count, std::size_t From, F Summary) {
        const std::int64_t at = FFirst + static_cast<std::int64_t>(From);
        const std::int64_t end = FFirst + static_cast<std::int64_t>(Count);
        for (int level = 0; level < Levels; ++level) {
            auto& blocks = Blocks(level);
            blocks.resize(Position(level, at >> Shift(level)));
            for (std::int64_t number = at >> Shift(level); number < WholeEnd(level, end); ++number)
                blocks.push_back(Summary(level, number));
        }
    }
    // Count items were dropped at the front.
    void DropFront(std::size_t Count) {
        const std::int64_t first = FFirst + static_cast<std::int64_t>(Count);
        // Once no block of a level is dropped, none of the larger ones is.
        for (int level = 0; level < Levels; ++level) {
            const std::size_t gone = Position(level, first >> Shift(level));
            if (gone == 0) break;
            Blocks(level).erase(0, gone);
        }
        FFirst = first;
    }

private:
    std::size_t Position(int Level, std::int64_t Number) const {
        return static_cast<std::size_t>(Number - (FFirst >> Shift(Level)));
    }
    TSlidingVector<TBlock>& Blocks(int Level) { return FBlocks[static_cast<std::size_t>(Level)]; }
    const TSlidingVector<TBlock>& Blocks(int Level) const { return FBlocks[static_cast<std::size_t>(Level)]; }

    std::int64_t FFirst = 0;
    std::array<TSlidingVector<TBlock>, Levels> FBlocks;
};

// Where the least and the greatest of a column of values lie, by blocks. A
// block names, for each extreme, which of its 16 parts holds it (a nibble
// each): one byte a block, about a fifteenth of a byte a value.
class TColumnExtremes {
public:
    // Values[Count - 1] was appended.
    void Append(const double* Values, std::size_t Count) { FTree.Append(Count, Summarizer(Values)); }
    // Values[Index] changed in place.
    void Changed(const double* Values, std::size_t Count, std::size_t Index) {
        FTree.Changed(Count, Index, Summarizer(Values));
    }
    // Values[From ..] changed or moved (inserted or deleted there); all of
    // them for From 0.
    void Refresh(const double* Values, std::size_t Count, std::size_t From) {
        FTree.Refresh(Count, From, Summarizer(Values));
    }
    // Count values were dropped at the front.
    void DropFront(std::size_t Count) { FTree.DropFront(Count); }
    // The extremes of Values[From .. To], From <= To.
    TValueRange Extremes(const double* Values, std::size_t From, std::size_t To) const;

private:
    using TTree = TBlockTree<std::uint8_t>;
    static int Part(std::uint8_t Block, bool High) { return High ? Block >> TTree::PartBits : Block & TTree::PartMask; }
    // The number of the least (High: greatest) value of unit Number of Level.
    std::int64_t Where(int Level, std::int64_t Number, bool High) const;
    // Whole block Number of Level, its parts below already worked out.
    std::uint8_t Summary(const double* Values, int Level, std::int64_t Number) const;
    struct TSummarizer {
        const TColumnExtremes* Extremes;
        const double* Values;
        std::uint8_t operator()(int Level, std::int64_t Number) const {
            return Extremes->Summary(Values, Level, Number);
        }
    };
    TSummarizer Summarizer(const double* Values) const { return {this, Values}; }

    TTree FTree;
};

// The levels of traces First .. First + 63 (0 based) in a sample, one
// character each, a bit each, and which of them it holds as "0" or "1".
struct TLevels {
    std::uint64_t High = 0, Valid = 0;
};
TLevels ReadLevels(std::string_view Sample, std::size_t First);

// Which of 64 traces changed their level once or more, and twice or more.
struct TLevelChanges {
    std::uint64_t Once = 0, Twice = 0;
    void Add(std::uint64_t Changed) {
        Twice |= Once & Changed;
        Once |= Changed;
    }
    void Add(const TLevelChanges& Later) {
        Twice |= Later.Twice | (Once & Later.Once);
        Once |= Later.Once;
    }
};

// 64 traces along their samples: those still going (every sample so far
// holds "0" or "1" there) and their levels, the last a trace had.
struct TLevelWalk {
    std::uint64_t Going = 0, Levels = 0;
    // Takes the next sample; returns the going traces that changed.
    std::uint64_t Step(const TLevels& Read) {
        Going &= Read.Valid;
        const std::uint64_t changed = (Read.High ^ Levels) & Going;
        Levels ^= changed;
        return changed;
    }
};

// What a graph's samples are read as.
enum class TSampleReading {
    Levels,  // the texts, their characters as levels by blocks (the digital graph)
    Numbers  // each sample's fields as numbers too (ReadSample)
};

class TSampleList : public TStringList {
public:
    explicit TSampleList(TSampleReading Reading) : FReading(Reading) {}

    // ---- the string list ----
    int Count() const override { return static_cast<int>(FSpans.size()); }
    String Strings(int Index) const override;
    void SetStrings(int Index, const String& S) override;
    void Insert(int Index, const String& S) override;
    void DeleteRange(int Index, int Count) override;
    String Text() const override;
    void SetText(String Value) override;

    // ---- what the graphs do with it ----
    // Appends a sample and then drops the oldest beyond MaxItems (0 or less:
    // no limit), each a change of the list; returns how many were dropped.
    int Append(std::string_view Sample, int MaxItems);
    // The same for a sample of numbers (WriteSampleText gives its text).
    int Append(std::span<const double> Values, int MaxItems);
    // Deletes sample Index; one past the last changes nothing. Returns
    // whether it deleted. A negative Index raises EListError.
    bool DeleteSample(int Index);
    // Drops the oldest samples beyond MaxItems; returns how many.
    int Trim(int MaxItems);
    // Sample Index's text, valid until the list changes; Index unchecked.
    std::string_view Sample(std::int64_t Index) const;

    // ---- numbers (TSampleReading::Numbers) ----
    // The number of fields of sample Index, up to eight.
    int Fields(std::int64_t Index) const { return FFields[static_cast<std::size_t>(Index)]; }
    // The fewest fields any sample has (MaxFields when there is none), so
    // that a look for shorter samples can stop.
    int FewestFields() const;
    // Field Trace (1 to 8) of every sample, Count() of them, 0 where a
    // sample has fewer fields; none when no sample has that many.
    const double* Values(int Trace) const;
    // The extremes of field Trace (1 up to the widest sample's fields) of
    // samples From .. To, From <= To.
    TValueRange Extremes(int Trace, std::int64_t From, std::int64_t To) const;

    // ---- levels (TSampleReading::Levels) ----
    // What samples From + 1 .. To do to the traces of Walk, whose state is
    // that after sample From, 64 * Group the first; Walk goes on to To.
    TLevelChanges WalkLevels(int Group, std::int64_t From, std::int64_t To, TLevelWalk& Walk) const;

protected:
    void ReplaceItems(std::vector<String> Items) override;

private:
    // Where a text lies in the block.
    struct TSpan {
        std::uint32_t Offset, Length;
    };
    // Appends a sample without counting a change.
    void PushBack(std::string_view Sample, const TSampleFields& Fields);
    TSpan Store(std::string_view Text);
    void Forget(const TSpan& Span) { FUnused += Span.Length; }
    // Copies the texts in use to a block of their own once the unused
    // characters make up an eighth of the block.
    void CompactIfWasteful();
    void Compact();
    // Whether each text lies after the one before it.
    bool TextsInOrder() const;
    // The fields of a sample in the columns of numbers at Index, inserted or
    // in place of what was there.
    void PutFields(std::size_t Index, const TSampleFields& Sample, bool Replace);
    // Takes Other's samples in place of these.
    void TakeSamples(TSampleList& Other);
    bool ReadsNumbers() const { return FReading == TSampleReading::Numbers; }
    bool ReadsLevels() const { return FReading == TSampleReading::Levels; }

    // A block of samples for 64 traces: those "0" or "1" in every sample, and
    // the changes from the sample before the block on.
    struct TLevelBlock {
        std::uint64_t Valid = 0;
        TLevelChanges Changes;
    };
    using TLevelTree = TBlockTree<TLevelBlock>;
    class TLevelWalker;
    // Traces beyond these groups of 64 are never drawn.
    static constexpr std::size_t MaxLevelGroups = 1024;
    TLevels SampleLevels(const TLevelTree& Tree, std::size_t Group, std::int64_t Number) const {
        return ReadLevels(Sample(Number - Tree.First()), 64 * Group);
    }
    TLevelBlock LevelSummary(std::size_t Group, int Level, std::int64_t Number) const;
    auto LevelSummarizer(std::size_t Group) const {
        return [this, Group](int Level, std::int64_t Number) { return LevelSummary(Group, Level, Number); };
    }
    // The level blocks after Sample was appended (Index one past the
    // others), put in place of sample Index (Replace) or inserted there.
    void PutLevels(std::size_t Index, std::string_view Sample, bool Replace);

    TSampleReading FReading;
    String FNumbersText;  // the last sample of numbers' text, its room kept
    String FBlock;
    std::size_t FUnused = 0;  // characters in the block no sample uses
    TSlidingVector<TSpan> FSpans;
    TSlidingVector<std::uint8_t> FFields;
    std::array<std::int64_t, MaxFields + 1> FWithFields{};  // how many samples have 0, 1, ... fields
    std::array<TSlidingVector<double>, MaxFields> FValues;  // only as many as the widest sample needs
    std::array<TColumnExtremes, MaxFields> FExtremes;       // one for each of FValues in use
    int FWidth = 0;
    std::vector<TLevelTree> FLevelTrees;  // one for each group of 64 characters of the widest sample
};

}  // namespace qxSamples
