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

// Where the least and the greatest of a column of values lie, by blocks of
// 16, 256, ... 16^5 values, so that the extremes of a long stretch are read
// from a few blocks instead of every value. A block names, for each
// extreme, which of its 16 parts holds it (a nibble each): one byte a block,
// about a fifteenth of a byte a value. Only whole blocks are kept (a stretch
// reads no other), each worked out once when its last value comes. Blocks
// are numbered from the first value the column ever held, so that dropping
// values at the front moves nothing; a block that lost values at the front
// is never read again and is left as it was.
class TColumnExtremes {
public:
    // Values[Count - 1] was appended. Inline: most values complete no block.
    void Append(const double* Values, std::size_t Count) {
        if (((FFirst + static_cast<std::int64_t>(Count)) & PartMask) == 0) Completed(Values, Count);
    }
    // Values[Index] changed in place.
    void Changed(const double* Values, std::size_t Count, std::size_t Index);
    // Values[From ..] changed or moved (inserted or deleted there); all of
    // them for From 0.
    void Refresh(const double* Values, std::size_t Count, std::size_t From);
    // Count values were dropped at the front.
    void DropFront(std::size_t Count) {
        const std::int64_t first = FFirst + static_cast<std::int64_t>(Count);
        if ((first >> PartBits) != (FFirst >> PartBits)) DropBlocks(first);
        FFirst = first;
    }
    // The extremes of Values[From .. To], From <= To.
    TValueRange Extremes(const double* Values, std::size_t From, std::size_t To) const;

private:
    static constexpr int Levels = 5;
    static constexpr int PartBits = 4;
    static constexpr std::int64_t PartMask = (1 << PartBits) - 1;
    // Blocks of Level hold 2^Shift(Level) values; level -1 is the values.
    static constexpr int Shift(int Level) { return PartBits * (Level + 1); }
    static int Part(std::uint8_t Block, bool High) { return High ? Block >> PartBits : Block & PartMask; }
    std::uint8_t& Block(int Level, std::int64_t Number) {
        return FBlocks[static_cast<std::size_t>(Level)][static_cast<std::size_t>(Number - (FFirst >> Shift(Level)))];
    }
    std::uint8_t Block(int Level, std::int64_t Number) const {
        return FBlocks[static_cast<std::size_t>(Level)][static_cast<std::size_t>(Number - (FFirst >> Shift(Level)))];
    }
    // The number one past the last whole block of Level, for End values.
    static std::int64_t WholeEnd(int Level, std::int64_t End) { return End >> Shift(Level); }
    // Whether block Number of Level lost values at the front.
    bool Cut(int Level, std::int64_t Number) const { return (Number << Shift(Level)) < FFirst; }
    // The number of the least (High: greatest) value of unit Number of Level.
    std::int64_t Where(int Level, std::int64_t Number, bool High) const;
    // The blocks the last of Count values completed.
    void Completed(const double* Values, std::size_t Count);
    // The blocks before the one holding value First.
    void DropBlocks(std::int64_t First);
    // Whole block Number of Level, its parts below already worked out.
    std::uint8_t Summary(const double* Values, int Level, std::int64_t Number) const;

    std::int64_t FFirst = 0;  // the number of Values[0]
    std::array<TSlidingVector<std::uint8_t>, Levels> FBlocks;
};

// What a graph's samples are read as.
enum class TSampleReading {
    Text,    // the texts alone (the digital graph reads their characters)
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
};

}  // namespace qxSamples
