/*
 * Runs a program through the shell with its output and errors redirected to temporary files, then
 * reads them back into the result. Standard input is empty, so a program that reads it sees end of
 * file.
 */
#include "RunProgram.hpp"

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "TestSupport.hpp"

namespace {

std::string Quote(const std::string& Text) {
    std::string quoted = "'";
    // A quote inside the text closes the string, adds an escaped quote and reopens it: it's
    // becomes 'it'\''s'.
    for (char c : Text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string Slurp(const std::string& File) {
    std::ifstream in(File);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TProgramRun RunBinary(const std::string& Binary, const std::vector<std::string>& Arguments) {
    const std::string out = TempPath("stdout.txt");
    const std::string err = TempPath("stderr.txt");
    std::string command = Quote(Binary);
    for (const auto& a : Arguments) command += " " + Quote(a);
    command += " >" + Quote(out) + " 2>" + Quote(err) + " </dev/null";
    TProgramRun run;
    const int status = std::system(command.c_str());
    // The status stays -1 unless the shell itself exited normally.
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.Output = Slurp(out);
    run.Errors = Slurp(err);
    return run;
}

std::string WriteTempFile(const std::string& Name, const std::string& Text) {
    const std::string path = TempPath(Name);
    std::ofstream(path, std::ios::binary) << Text;
    return path;
}
