// Reading a whole file under a shared lock.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>

#include "TestSupport.hpp"
#include "platform/SysUtils.hpp"

namespace fs = std::filesystem;

namespace {

// The temporary stream is closed at the end of the statement, so the text is in the file on
// return. Binary mode writes the bytes as given.
void WriteFile(const String& FileName, const String& Text) {
    std::ofstream(FileName, std::ios::binary) << Text;
}

// A fresh, empty folder for one test.
String Folder() {
    // Removing the folder first clears what an earlier run left; a folder that does not exist is
    // no error for remove_all.
    const String folder = TempPath("folder");
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// Returns the message so that a test can compare it in one line. Other exception types pass
// through and fail the test.
String Failure(const std::function<void()>& Action) {
    try {
        Action();
    } catch (const EInOutError& e) {
        return e.Message();
    }
    return "no EInOutError";
}

}  // namespace

TEST(ReadFileShared, ReadsEveryByte) {
    const String name = TempPath("data.bin");
    // The explicit length of 5 keeps the NUL and what follows it, which a plain literal would
    // lose.
    const String bytes = String("a\0b\r\n", 5) + String(200000, 'z');
    WriteFile(name, bytes);
    EXPECT_EQ(ReadFileShared(name), bytes);
}

TEST(ReadFileShared, RefusesWhatItCannotReadWhole) {
    const String folder = Folder();
    EXPECT_EQ(Failure([&] { ReadFileShared(folder + "/none.txt"); }),
              "Cannot read file '" + folder + "/none.txt': No such file or directory");
    EXPECT_EQ(Failure([&] { ReadFileShared(folder); }), "Cannot read file '" + folder + "': Is a directory");
    // Opens, then fails at the first read.
    EXPECT_EQ(Failure([] { ReadFileShared("/proc/self/mem"); }),
              "Cannot read file '/proc/self/mem': Input/output error");
}

TEST(ReadFileShared, RefusesAFileLockedByAWriterAndSharesWithReaders) {
    const String name = TempPath("locked.txt");
    WriteFile(name, "text");
    // flock ties a lock to the open file, not the process, so this second descriptor can stand for
    // another program.
    const int other = ::open(name.c_str(), O_RDONLY);
    ASSERT_GE(other, 0);
    ::flock(other, LOCK_SH);
    EXPECT_EQ(ReadFileShared(name), "text");
    ::flock(other, LOCK_EX);
    EXPECT_EQ(Failure([&] { ReadFileShared(name); }),
              "Cannot read file '" + name + "': Resource temporarily unavailable");
    ::close(other);
}

TEST(ReadFileShared, RefusesAFifoWithoutWaitingForAWriter) {
    const String fifo = Folder() + "/fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A blocking open of a FIFO for reading waits for a writer, and none ever comes here.
    EXPECT_EQ(Failure([&] { ReadFileShared(fifo); }), "Cannot read file '" + fifo + "': not a regular file");
    EXPECT_EQ(Failure([] { ReadFileShared("/dev/null"); }), "Cannot read file '/dev/null': not a regular file");
}

TEST(ReadFileShared, RefusesANameHoldingANulByte) {
    const String folder = Folder();
    // A C string would end at the NUL and name this file, so it exists to expose such a mistake.
    WriteFile(folder + "/short", "text");
    EXPECT_EQ(Failure([&] { ReadFileShared(folder + "/short" + String(1, '\0') + ".txt"); }),
              "Cannot read file '" + folder + "/short\\0.txt': the name holds a NUL byte");
}
