/*
 * Checks conversions between numbers and text, the shortening of long texts, and the saving of
 * files in one step. The conversions run through tables of inputs with exact expected results,
 * refused inputs included. Each file test starts with EmptyFolder, saves with WriteFileAtomically
 * and then lists the folder with FilesIn, so that a leftover temporary file fails the test as
 * surely as wrong contents do. WriteFailure turns the error a save raises into plain text for
 * comparison.
 */
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <ostream>
#include <vector>

#include "TestSupport.hpp"
#include "platform/SysUtils.hpp"

TEST(IntToStr, WritesDecimalWithSign) {
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(-42), "-42");
    // The lowest value has no positive counterpart in 64 bits, so a conversion that simply negates
    // first would overflow here.
    EXPECT_EQ(IntToStr(INT64_MIN), "-9223372036854775808");
    EXPECT_EQ(IntToStr(INT64_MAX), "9223372036854775807");
}

struct Accepted {
    const char* Text;
    int Value;
};

TEST(Abbreviated, CutsLongTextsAtACharacterAndMarksTheCut) {
    EXPECT_EQ(Abbreviated(""), "");
    EXPECT_EQ(Abbreviated(String(kEchoLength, 'a')), String(kEchoLength, 'a'));
    // The mark comes on top of the limit: one character too many gives kEchoLength characters and
    // then the ellipsis, while a text of just the limit stays as it is.
    EXPECT_EQ(Abbreviated(String(kEchoLength + 1, 'a')), String(kEchoLength, 'a') + "\u2026");
    // A two-byte character across the cut is left out whole.
    const String text = String(kEchoLength - 1, 'a') + "\u00e9tude";
    // The first byte of the accented letter would be the last one within the limit and its second
    // byte falls outside. The cut therefore moves back by one byte.
    EXPECT_EQ(Abbreviated(text), String(kEchoLength - 1, 'a') + "\u2026");
}

TEST(StrToInt, AcceptsThePlatformSyntax) {
    // Leading blanks are skipped, and "$", "x", "X" and "0x" start a hexadecimal number. Leading
    // zeros do not count against the range: "$00000000FF" has ten digits and is still 255.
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
        {"  0x1", 1},
        {"$7FFFFFFF", INT_MAX},
        {"$00000000FF", 255},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StrToInt(c.Text), c.Value) << "text '" << c.Text << "'";
        // The odd starting value shows whether TryStrToInt really stored a result, as no case
        // expects 12345.
        int value = 12345;
        EXPECT_TRUE(TryStrToInt(c.Text, value)) << "text '" << c.Text << "'";
        EXPECT_EQ(value, c.Value) << "text '" << c.Text << "'";
    }
}

TEST(StrToInt, RefusesEverythingElseWithTheText) {
    // Blanks are allowed only in front, and a tab is not a blank here. Values just past either end
    // of the range are refused rather than wrapped: "$80000000" is 2147483648, one more than
    // INT_MAX, and does not become negative.
    const char* refused[] = {
        "", " ", "12 ", "1 2", "12.5", "1e3", "abc", "12a", "- 5", "--5", "+-5", "+", "-",
        "$", "0x", "x", "$G", "$-10", "0x-1", "2147483648", "-2147483649", "99999999999",
        "$100000000", "\t5", "5\n",
        // A sign is for decimal digits only, "0X" is no prefix, and a
        // hexadecimal value keeps to the 32-bit range too.
        "-$10", "+$10", "  -0x1", "0X10", "$80000000", "$FFFFFFFF", "-$FFFFFFFF",
    };
    for (const char* text : refused) {
        int value = 12345;
        EXPECT_FALSE(TryStrToInt(text, value)) << "text '" << text << "'";
        // A refused text must leave the caller's variable untouched.
        EXPECT_EQ(value, 12345) << "text '" << text << "'";
        try {
            StrToInt(text);
            // Reached only if StrToInt returned. An exception of another type is not caught here
            // and fails the test too.
            ADD_FAILURE() << "text '" << text << "' was accepted";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), "'" + String(text) + "' is not a valid integer value");
        }
    }
}

TEST(ScanDecimal, TakesTheLongestNumberAtTheStart) {
    const double inf = std::numeric_limits<double>::infinity();
    // Length is the number of characters used, with 0 for no number at all. An exponent without
    // digits is left unread, so "1e+" uses only "1". Too large a number gives infinity and too
    // small a one zero, both with the full length, and a zero mantissa stays zero whatever its
    // exponent.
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
    // Zero and negative zero compare equal, so the table cannot see the sign and it is tested by
    // itself.
    EXPECT_TRUE(std::signbit(ScanDecimal<double>("-1e-999").Value));
    // 1e39 fits a double but is beyond the largest float, about 3.4e38, so the limit must be that
    // of the type asked for.
    EXPECT_EQ(ScanDecimal<float>("1e39").Value, std::numeric_limits<float>::infinity());
    EXPECT_EQ(ScanDecimal<float>("0.1").Value, 0.1f);
}

TEST(FloatToShortest, WritesTheShortestTextThatReadsBack) {
    EXPECT_EQ(FloatToShortest(0.1f), "0.1");
    // Widening 0.1f to double keeps its rounding error, and telling that value from its neighbours
    // takes 17 digits instead of one.
    EXPECT_EQ(FloatToShortest(static_cast<double>(0.1f)), "0.10000000149011612");
    EXPECT_EQ(FloatToShortest(100.0), "100");
    EXPECT_EQ(FloatToShortest(-1e20), "-1e+20");
    // Equality is exact on purpose: reading the text back must give the very same double, up to
    // the largest finite one.
    for (const double value : {0.1, 1.0 / 3, -2.5e-300, 1.7976931348623157e308})
        EXPECT_EQ(ScanDecimal<double>(FloatToShortest(value)).Value, value);
}

struct FixedCase {
    double Value;
    int Decimals;
    const char* Text;
};

// GoogleTest finds this function through the type of its argument, so it has to stay in the same
// namespace as FixedCase. It makes a failed case readable by its value and decimals.
void PrintTo(const FixedCase& c, std::ostream* os) { *os << c.Value << " with " << c.Decimals << " decimals"; }

class FloatToFixedTest : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FloatToFixedTest, WritesExactlyTheDecimalsAskedFor) {
    EXPECT_EQ(FloatToFixed(GetParam().Value, GetParam().Decimals), GetParam().Text);
}

// Each row runs as a test of its own. Rounding can carry into a new digit, as 9.95 with one
// decimal gives "10.0". 2.675 is stored slightly below that decimal yet counts as a tie and gives
// "2.68", while 0.4999999 is no tie and gives "0". A count of -1 acts as 0, and a count of 40 is
// cut to a smaller maximum.
INSTANTIATE_TEST_SUITE_P(
    Values, FloatToFixedTest,
    ::testing::Values(FixedCase{0, 0, "0"}, FixedCase{100, 0, "100"}, FixedCase{12.5, 1, "12.5"},
                      FixedCase{1.0 / 3, 5, "0.33333"}, FixedCase{2.0 / 3, 2, "0.67"}, FixedCase{7, 3, "7.000"},
                      FixedCase{-7.25, 1, "-7.3"}, FixedCase{1e20, 0, "100000000000000000000"},
                      FixedCase{123456.789, 2, "123456.79"}, FixedCase{0.000123, 3, "0.000"},
                      // Ties go away from zero, also where the double lies just below the decimal.
                      FixedCase{0.5, 0, "1"}, FixedCase{2.5, 0, "3"}, FixedCase{-2.5, 0, "-3"},
                      FixedCase{0.125, 2, "0.13"}, FixedCase{0.15, 1, "0.2"}, FixedCase{2.675, 2, "2.68"},
                      FixedCase{0.05, 1, "0.1"}, FixedCase{9.95, 1, "10.0"}, FixedCase{99.5, 0, "100"},
                      FixedCase{-999.95, 1, "-1000.0"}, FixedCase{0.4999999, 0, "0"},
                      // What comes to zero has no sign.
                      FixedCase{-0.4, 0, "0"}, FixedCase{-0.0, 2, "0.00"}, FixedCase{-0.004, 2, "0.00"},
                      // Out-of-range decimal counts, and values that are no number.
                      FixedCase{5.5, -1, "6"}, FixedCase{1, 40, "1.000000000000000000"},
                      FixedCase{std::numeric_limits<double>::quiet_NaN(), 2, "NAN"},
                      FixedCase{-std::numeric_limits<double>::infinity(), 0, "-INF"}));

namespace {

// A fresh, empty folder for the test's files.
std::string EmptyFolder() {
    const std::string folder = TempPath("folder");
    // Files left by an earlier run would show up in FilesIn and upset the exact lists the tests
    // compare.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

std::vector<std::string> FilesIn(const std::string& Folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Folder)) names.push_back(entry.path().filename());
    // A directory iterator gives its entries in no set order, so they are sorted to be compared
    // with a fixed list. Folders and links are listed too, but not what lies inside subfolders.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

TEST(WriteFileAtomically, ReplacesTheWholeFileKeepingItsPermissions) {
    const std::string folder = EmptyFolder();
    const std::string path = folder + "/data.txt";
    WriteFileAtomically(path, "a longer first version");
    // The permissions change between the two saves, so the second one has to carry them over to
    // the new contents. The second text is also shorter, so any remains of the first would show at
    // its end.
    std::filesystem::permissions(path, std::filesystem::perms(0640));
    WriteFileAtomically(path, "second");
    EXPECT_EQ(FileContents(path), "second");
    EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms(0640));
    EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"data.txt"});
}

TEST(WriteFileAtomically, WritesThroughASymbolicLink) {
    const std::string folder = EmptyFolder();
    WriteFileAtomically(folder + "/target.txt", "old");
    // A relative link target is looked up from the link's own folder, not from the working
    // directory.
    std::filesystem::create_symlink("target.txt", folder + "/link.txt");
    WriteFileAtomically(folder + "/link.txt", "new");
    EXPECT_TRUE(std::filesystem::is_symlink(folder + "/link.txt"));
    EXPECT_EQ(FileContents(folder + "/target.txt"), "new");
    EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"link.txt", "target.txt"}));
}

TEST(WriteFileAtomically, AFailedWriteKeepsTheOldFileAndLeavesNoOther) {
    const std::string folder = EmptyFolder();
    const std::string path = folder + "/data.txt";
    WriteFileAtomically(path, "old");
    try {
        // The limit lies below the 1000 bytes written, so the save fails partway. The object lives
        // only within the try block and is gone before the handler and the checks after it run.
        const TFileSizeLimit diskFull(100);
        WriteFileAtomically(path, std::string(1000, 'x'));
        ADD_FAILURE() << "the write passed for a success";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.Message(), "Cannot write file '" + path + "': File too large");
    }
    EXPECT_EQ(FileContents(path), "old");
    EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"data.txt"});

    const std::string missing = folder + "/no-such-folder/data.txt";
    try {
        WriteFileAtomically(missing, "x");
        ADD_FAILURE() << "wrote into a missing folder";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.Message(), "Cannot create file '" + missing + "': No such file or directory");
    }
}

namespace {

// Returns the message of the error a save raises. A save that succeeds gives a text that matches
// no expected message, and exceptions of other types pass through to the test.
String WriteFailure(const String& FileName, std::string_view Bytes) {
    try {
        WriteFileAtomically(FileName, Bytes);
    } catch (const EInOutError& e) {
        return e.Message();
    }
    return "no EInOutError";
}

// A listening-less socket bound as Name in Folder; closed by the caller.
// It is bound from inside Folder: a socket's address holds only about a
// hundred characters, less than a build folder's path may take.
int BoundSocket(const std::string& Folder, const std::string& Name) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    EXPECT_LT(Name.size(), sizeof address.sun_path);
    // The address was zeroed and at most size - 1 bytes are copied, so the name always ends in a
    // NUL.
    std::strncpy(address.sun_path, Name.c_str(), sizeof address.sun_path - 1);
    const std::filesystem::path here = std::filesystem::current_path();
    std::filesystem::current_path(Folder);
    // A failed check here does not leave the function, so the working directory, which the whole
    // process shares, is still put back on the next line.
    EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    std::filesystem::current_path(here);
    return fd;
}

}  // namespace

// A save never replaces what is not a regular file, also at the end of a link.
TEST(WriteFileAtomically, RefusesWhatIsNotARegularFile) {
    const std::string folder = EmptyFolder();
    ASSERT_EQ(::mkfifo((folder + "/fifo").c_str(), 0600), 0);
    const int socket = BoundSocket(folder, "sock");
    std::filesystem::create_directory(folder + "/dir");
    std::filesystem::create_symlink("fifo", folder + "/to-fifo");
    // The refusal has to come before any blocking open for writing, which on a FIFO without a
    // reader would wait and hang the test.
    for (const char* name : {"fifo", "sock", "dir", "to-fifo"}) {
        const std::string path = folder + "/" + name;
        EXPECT_EQ(WriteFailure(path, "x"), "Cannot write file '" + path + "': not a regular file");
    }
    ::close(socket);
    EXPECT_TRUE(std::filesystem::is_fifo(folder + "/fifo"));
    EXPECT_TRUE(std::filesystem::is_socket(folder + "/sock"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder + "/to-fifo"));
    EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"dir", "fifo", "sock", "to-fifo"}));
}

TEST(WriteFileAtomically, CreatesTheTargetOfADanglingLinkAndKeepsTheLink) {
    const std::string folder = EmptyFolder();
    std::filesystem::create_directory(folder + "/sub");
    std::filesystem::create_symlink("sub/new.txt", folder + "/link.txt");
    // Two links in a row: link-to-link.txt leads to link.txt, and that to sub/new.txt. The file
    // has to appear in sub, with both links kept.
    std::filesystem::create_symlink("link.txt", folder + "/link-to-link.txt");
    WriteFileAtomically(folder + "/link-to-link.txt", "new");
    EXPECT_TRUE(std::filesystem::is_symlink(folder + "/link.txt"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder + "/link-to-link.txt"));
    EXPECT_EQ(FileContents(folder + "/sub/new.txt"), "new");
    EXPECT_EQ(FilesIn(folder + "/sub"), std::vector<std::string>{"new.txt"});

    // A link to itself never reaches a file, so following links must end in an error instead of
    // going round for ever.
    std::filesystem::create_symlink("loop", folder + "/loop");
    EXPECT_EQ(WriteFailure(folder + "/loop", "x"),
              "Cannot create file '" + folder + "/loop': Too many levels of symbolic links");
}

TEST(WriteFileAtomically, SavesUnderTheLongestNameAFolderHolds) {
    const std::string folder = EmptyFolder();
    // A temporary name made by adding to this one would be too long for the folder. The first save
    // creates the file and the second replaces it, so both ways are covered.
    const std::string name = std::string(NAME_MAX, 'n');
    WriteFileAtomically(folder + "/" + name, "x");
    WriteFileAtomically(folder + "/" + name, "again");
    EXPECT_EQ(FileContents(folder + "/" + name), "again");
    EXPECT_EQ(FilesIn(folder), std::vector<std::string>{name});
}

TEST(WriteFileAtomically, RefusesANameHoldingANulByte) {
    const std::string folder = EmptyFolder();
    // A C string would end at the NUL, and the save would go to a file named "short". The empty
    // folder at the end shows that none was made.
    const String name = folder + "/short" + String(1, '\0') + ".txt";
    EXPECT_EQ(WriteFailure(name, "x"),
              "Cannot write file '" + folder + "/short\\0.txt': the name holds a NUL byte");
    EXPECT_TRUE(FilesIn(folder).empty());
}
