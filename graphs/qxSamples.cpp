#include "graphs/qxSamples.hpp"

#include <cfloat>
#include <algorithm>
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
    if (std::isinf(number.Value)) return std::copysign(DBL_MAX, number.Value);
    return number.Value;
}

// The block's offsets and lengths are 32 bits.
constexpr std::size_t MaxBlock = std::numeric_limits<std::uint32_t>::max();

void CheckBlockSize(std::size_t Size) {
    if (Size > MaxBlock) throw EOutOfResources("The samples' texts take more than 4 GiB");
}

}  // namespace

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
    char number[40];
    for (std::size_t i = 0; i < Values.size(); ++i) {
        if (i > 0) Text += ';';
        Text.append(number, std::to_chars(number, number + sizeof number, Values[i]).ptr);
    }
}

std::vector<TColumnRun> ColumnRuns(std::int64_t Left, std::int64_t Width, std::int64_t Last, bool FullWidth) {
    __extension__ using TWide = __int128;
    std::vector<TColumnRun> runs;
    runs.reserve(static_cast<std::size_t>(std::max<std::int64_t>(0, std::min(Last, Width < 0 ? -Width : Width)) + 1));
    if (!FullWidth) {
        for (std::int64_t d = 0; d <= std::min(Last, Width); ++d) runs.push_back({Left + d, d, d});
        return runs;
    }
    runs.push_back({Left, 0, std::min<std::int64_t>(Last, 1)});
    const std::int64_t e = Width < 0 ? -Width : Width;
    for (std::int64_t d = 2; d <= Last;) {
        const auto c = static_cast<std::int64_t>(TWide{d} * e / Last);
        const std::int64_t end =
            e == 0 ? Last : static_cast<std::int64_t>(std::min<TWide>(Last, ((TWide{c} + 1) * Last - 1) / e));
        const std::int64_t x = Left + (Width < 0 ? -c : c);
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
    for (; Level >= 0; --Level) Number = (Number << PartBits) | Part(Block(Level, Number), High);
    return Number;
}

std::uint8_t TColumnExtremes::Summary(const double* Values, int Level, std::int64_t Number) const {
    if (Cut(Level, Number)) return 0;
    const auto value = [&](std::int64_t At) { return Values[At - FFirst]; };
    const std::int64_t first = Number << PartBits;
    std::int64_t low = first, high = first;
    double least = value(Where(Level - 1, first, false)), greatest = value(Where(Level - 1, first, true));
    for (std::int64_t part = first + 1; part <= (first | PartMask); ++part) {
        if (const double v = value(Where(Level - 1, part, false)); v < least) {
            least = v;
            low = part;
        }
        if (const double v = value(Where(Level - 1, part, true)); v > greatest) {
            greatest = v;
            high = part;
        }
    }
    return static_cast<std::uint8_t>((low & PartMask) | (high & PartMask) << PartBits);
}

// A value that completes a block of 16 may complete one of 256, and so on.
void TColumnExtremes::Completed(const double* Values, std::size_t Count) {
    const std::int64_t end = FFirst + static_cast<std::int64_t>(Count);
    for (int level = 0; level < Levels && (end & ((std::int64_t{1} << Shift(level)) - 1)) == 0; ++level)
        FBlocks[static_cast<std::size_t>(level)].push_back(Summary(Values, level, WholeEnd(level, end) - 1));
}

void TColumnExtremes::Changed(const double* Values, std::size_t Count, std::size_t Index) {
    const std::int64_t at = FFirst + static_cast<std::int64_t>(Index);
    const std::int64_t end = FFirst + static_cast<std::int64_t>(Count);
    for (int level = 0; level < Levels; ++level) {
        const std::int64_t number = at >> Shift(level);
        if (number >= WholeEnd(level, end) || Cut(level, number)) break;  // and so is every larger block
        Block(level, number) = Summary(Values, level, number);
    }
}

void TColumnExtremes::Refresh(const double* Values, std::size_t Count, std::size_t From) {
    const std::int64_t at = FFirst + static_cast<std::int64_t>(From);
    const std::int64_t end = FFirst + static_cast<std::int64_t>(Count);
    for (int level = 0; level < Levels; ++level) {
        auto& blocks = FBlocks[static_cast<std::size_t>(level)];
        const int shift = Shift(level);
        blocks.resize(static_cast<std::size_t>((at >> shift) - (FFirst >> shift)));
        for (std::int64_t number = at >> shift; number < WholeEnd(level, end); ++number)
            blocks.push_back(Summary(Values, level, number));
    }
}

// Once no block of a level is dropped, none of the larger ones is.
void TColumnExtremes::DropBlocks(std::int64_t First) {
    for (int level = 0; level < Levels; ++level) {
        const auto gone = static_cast<std::size_t>((First >> Shift(level)) - (FFirst >> Shift(level)));
        if (gone == 0) break;
        FBlocks[static_cast<std::size_t>(level)].erase(0, gone);
    }
}

// The stretch is read level by level: the values up to the first whole
// block of 16 and back from the last, then those blocks up to the first
// whole block of 256, and so on.
TValueRange TColumnExtremes::Extremes(const double* Values, std::size_t From, std::size_t To) const {
    double least = Values[From], greatest = Values[From];
    const auto values = [&](std::int64_t Begin, std::int64_t End) {
        for (std::int64_t n = Begin; n < End; ++n) {
            least = std::min(least, Values[n]);
            greatest = std::max(greatest, Values[n]);
        }
    };
    const auto blocks = [&](int Level, std::int64_t Begin, std::int64_t End) {
        for (std::int64_t n = Begin; n < End; ++n) {
            least = std::min(least, Values[Where(Level, n, false) - FFirst]);
            greatest = std::max(greatest, Values[Where(Level, n, true) - FFirst]);
        }
    };
    const auto units = [&](int Level, std::int64_t Begin, std::int64_t End) {
        if (Level < 0)
            values(Begin - FFirst, End - FFirst);
        else
            blocks(Level, Begin, End);
    };
    std::int64_t low = FFirst + static_cast<std::int64_t>(From), high = FFirst + static_cast<std::int64_t>(To) + 1;
    for (int level = -1;; ++level) {
        const std::int64_t wholeLow = (low + PartMask) >> PartBits, wholeHigh = high >> PartBits;
        if (level == Levels - 1 || wholeLow >= wholeHigh) {
            units(level, low, high);
            return {least, greatest};
        }
        units(level, low, wholeLow << PartBits);
        units(level, wholeHigh << PartBits, high);
        low = wholeLow;
        high = wholeHigh;
    }
}

// ---- the string list ------------------------------------------------------------------

std::string_view TSampleList::Sample(std::int64_t Index) const {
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
    const TSpan span = Store(S);
    Forget(FSpans[index]);
    FSpans[index] = span;
    if (ReadsNumbers()) PutFields(index, ReadSample(S), true);
    CompactIfWasteful();
    Changed();
}

void TSampleList::Insert(int Index, const String& S) {
    CheckIndex(Index, Count());
    const auto index = static_cast<std::size_t>(Index);
    const TSampleFields fields = ReadsNumbers() ? ReadSample(S) : TSampleFields{};
    if (index == FSpans.size()) {
        PushBack(S, fields);
    } else {
        FSpans.insert(index, Store(S));
        if (ReadsNumbers()) PutFields(index, fields, false);
    }
    Changed();
}

void TSampleList::DeleteRange(int Index, int Count) {
    if (Count <= 0) return;
    CheckIndex(Index, this->Count() - 1);
    if (Count > this->Count() - Index)
        throw EListError("List index out of bounds (" + IntToStr(std::int64_t{Index} + Count - 1) + ")");
    const auto index = static_cast<std::size_t>(Index);
    const auto count = static_cast<std::size_t>(Count);
    for (std::size_t i = index; i < index + count; ++i) Forget(FSpans[i]);
    FSpans.erase(index, count);
    if (ReadsNumbers()) {
        for (std::size_t i = index; i < index + count; ++i) --FWithFields[FFields[i]];
        FFields.erase(index, count);
        for (std::size_t t = 0; t < static_cast<std::size_t>(FWidth); ++t) {
            FValues[t].erase(index, count);
            if (index == 0)
                FExtremes[t].DropFront(count);
            else
                FExtremes[t].Refresh(FValues[t].data(), FValues[t].size(), index);
        }
        if (FSpans.size() == 0) FWidth = 0;
    }
    CompactIfWasteful();
    Changed();
}

String TSampleList::Text() const {
    String text;
    text.reserve(FBlock.size() - FUnused + 2 * FSpans.size());
    for (std::size_t i = 0; i < FSpans.size(); ++i) text.append(Sample(static_cast<std::int64_t>(i))).append("\r\n");
    return text;
}

// The text becomes the block: its lines are the samples where they lie.
void TSampleList::SetText(String Value) {
    CheckBlockSize(Value.size());
    TSampleList fresh(FReading);
    fresh.FBlock = std::move(Value);
    const std::string_view block = fresh.FBlock;
    std::size_t used = 0;
    ForEachLine(block, [&](std::string_view Line) {
        fresh.FSpans.push_back(
            {static_cast<std::uint32_t>(Line.data() - block.data()), static_cast<std::uint32_t>(Line.size())});
        if (ReadsNumbers()) fresh.PutFields(fresh.FFields.size(), ReadSample(Line), false);
        used += Line.size();
    });
    fresh.FUnused = block.size() - used;
    fresh.CompactIfWasteful();
    TakeSamples(fresh);
    Changed();
}

void TSampleList::ReplaceItems(std::vector<String> Items) {
    TSampleList fresh(FReading);
    for (const String& item : Items) fresh.PushBack(item, ReadsNumbers() ? ReadSample(item) : TSampleFields{});
    TakeSamples(fresh);
}

// ---- what the graphs do with it --------------------------------------------------------

int TSampleList::Append(std::string_view Sample, int MaxItems) {
    PushBack(Sample, ReadsNumbers() ? ReadSample(Sample) : TSampleFields{});
    Changed();
    return Trim(MaxItems);
}

// The numbers are those the text reads back as: a finite value is its own
// text's, and "inf", "-inf" and "nan" read 0.
int TSampleList::Append(std::span<const double> Values, int MaxItems) {
    TSampleFields fields;
    if (ReadsNumbers()) {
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
    if (Index > Count() - 1) return false;
    Delete(Index);
    return true;
}

int TSampleList::Trim(int MaxItems) {
    if (MaxItems <= 0) return 0;
    const int excess = Count() - MaxItems;
    if (excess <= 0) return 0;
    DeleteRange(0, excess);
    return excess;
}

const double* TSampleList::Values(int Trace) const {
    return Trace <= FWidth ? FValues[static_cast<std::size_t>(Trace - 1)].data() : nullptr;
}

int TSampleList::FewestFields() const {
    int fields = 0;
    while (fields < MaxFields && FWithFields[static_cast<std::size_t>(fields)] == 0) ++fields;
    return fields;
}

TValueRange TSampleList::Extremes(int Trace, std::int64_t From, std::int64_t To) const {
    const auto t = static_cast<std::size_t>(Trace - 1);
    return FExtremes[t].Extremes(FValues[t].data(), static_cast<std::size_t>(From), static_cast<std::size_t>(To));
}

// ---- storage ------------------------------------------------------------------------------

void TSampleList::PushBack(std::string_view Sample, const TSampleFields& Fields) {
    FSpans.push_back(Store(Sample));
    if (ReadsNumbers()) PutFields(FFields.size(), Fields, false);
}

TSampleList::TSpan TSampleList::Store(std::string_view Text) {
    if (FBlock.size() + Text.size() > MaxBlock && FUnused > 0) Compact();
    CheckBlockSize(FBlock.size() + Text.size());
    const TSpan span{static_cast<std::uint32_t>(FBlock.size()), static_cast<std::uint32_t>(Text.size())};
    FBlock.append(Text);
    return span;
}

void TSampleList::CompactIfWasteful() {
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
        const std::string_view text = std::string_view(FBlock).substr(span.Offset, span.Length);
        span.Offset = static_cast<std::uint32_t>(block.size());
        block.append(text);
    }
    FBlock = std::move(block);
    FUnused = 0;
}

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
        column.assign(FFields.size(), 0.0);
        FExtremes[static_cast<std::size_t>(FWidth)].Refresh(column.data(), column.size(), 0);
    }
    const bool appended = !Replace && Index == FFields.size();
    const auto put = [&](auto& Column, auto Value) {
        if (Replace)
            Column[Index] = Value;
        else if (appended)
            Column.push_back(Value);
        else
            Column.insert(Index, Value);
    };
    if (Replace) --FWithFields[FFields[Index]];
    ++FWithFields[static_cast<std::size_t>(Sample.Fields)];
    put(FFields, static_cast<std::uint8_t>(Sample.Fields));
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

void TSampleList::TakeSamples(TSampleList& Other) {
    FBlock = std::move(Other.FBlock);
    FUnused = Other.FUnused;
    FSpans = std::move(Other.FSpans);
    FFields = std::move(Other.FFields);
    FWithFields = Other.FWithFields;
    FValues = std::move(Other.FValues);
    FExtremes = std::move(Other.FExtremes);
    FWidth = Other.FWidth;
}

}  // namespace qxSamples
