// scripts/setup as different users meet it, and the build scripts around it.
// Stand-ins for id, dpkg-query, apt-get, sudo, cmake and ctest log what they
// were asked; a PATH holding only them decides which commands exist.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

#include "RunProgram.hpp"
#include "TestSupport.hpp"

namespace {

// Decides which sudo the script finds: None writes no stub, so the command does not exist on the
// PATH; Allowed writes one that runs what it is given; Refused writes one that complains and fails
// on any call.
enum class TSudo { None, Allowed, Refused };

struct TSetupCase {
    const char* Name;
    int Uid;
    TSudo Sudo;
    const char* Missing;  // packages dpkg-query reports as not installed
    int Status;
    const char* Told;     // on standard error
    const char* Ran;      // apt-get calls, one per line
};

// GoogleTest finds this through the namespace of TSetupCase and prints the case's name instead of
// its raw bytes.
void PrintTo(const TSetupCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class Setup : public ::testing::TestWithParam<TSetupCase> {};

void WriteStub(const std::filesystem::path& File, const std::string& Body) {
    // The stream is a temporary, closed at the end of this statement, so the script is complete
    // before it is run. The absolute path of bash is needed because the stubs run with a PATH that
    // may not hold it.
    std::ofstream(File) << "#!/bin/bash\n" << Body << "\n";
    std::filesystem::permissions(File, std::filesystem::perms::owner_all);
}

std::string Slurp(const std::filesystem::path& File) {
    // A file that does not exist reads as an empty text, which is how a run without apt-get calls
    // matches an empty Ran.
    std::ifstream in(File);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_P(Setup, InstallsWhatIsMissingOrSaysHow) {
    const TSetupCase& c = GetParam();
    const std::filesystem::path bin = TempPath("bin");
    const std::filesystem::path log = TempPath("apt.log");
    // A sudo stub left by another case would turn None into something else, and the stubs append
    // to the log, so both are cleared first.
    std::filesystem::remove_all(bin);
    std::filesystem::remove(log);
    std::filesystem::create_directories(bin);
    WriteStub(bin / "id", "echo " + std::to_string(c.Uid));
    // The last argument is taken as the package asked for. The spaces around both sides make only
    // whole names match: with "xclip libgtest-dev" missing, xclip fails but gtest would not.
    WriteStub(bin / "dpkg-query", std::string("case \" ") + c.Missing + " \" in *\" ${@: -1} \"*) exit 1;; esac\n"
                                  "echo -n 'install ok installed'");
    WriteStub(bin / "apt-get", "echo \"apt-get $*\" >> '" + log.string() + "'");
    // The checks (-n true, -v) are not logged; a refusal reads as sudo's does.
    if (c.Sudo == TSudo::Allowed)
        WriteStub(bin / "sudo", "[[ $1 == -n || $1 == -v ]] && exit 0\n"
                                "echo -n 'sudo ' >> '" + log.string() + "'; exec \"$@\"");
    if (c.Sudo == TSudo::Refused)
        WriteStub(bin / "sudo", "echo \"$(id -u) is not in the sudoers file.  This incident will be reported.\" >&2\n"
                                "exit 1");

    // The new PATH applies to the child alone, and bash is named by its full path as the stub
    // folder has none.
    const TProgramRun run =
        RunBinary("/usr/bin/env", {"PATH=" + bin.string(), "/bin/bash", QX_SOURCE_DIR "/scripts/setup"});

    EXPECT_EQ(run.Status, c.Status) << run.Errors;
    // The comparison is exact, so the refusal printed by the sudo stub must not reach the user.
    EXPECT_EQ(run.Errors, c.Told);
    EXPECT_EQ(Slurp(log), c.Ran);
}

// Two cases name xclip first yet expect libgtest-dev first, so the order in the output comes from
// the script and not from the stub.
INSTANTIATE_TEST_SUITE_P(
    Users, Setup,
    ::testing::Values(
        TSetupCase{"NothingMissing", 1000, TSudo::None, "", 0, "", ""},
        TSetupCase{"UserWithoutSudo", 1000, TSudo::None, "xclip libgtest-dev", 1,
                   "setup: missing packages; as root, run:\n"
                   "  apt-get update && apt-get install --no-install-recommends libgtest-dev xclip\n",
                   ""},
        TSetupCase{"UserNotInSudoers", 1000, TSudo::Refused, "xclip libgtest-dev", 1,
                   "setup: missing packages; as root, run:\n"
                   "  apt-get update && apt-get install --no-install-recommends libgtest-dev xclip\n",
                   ""},
        TSetupCase{"UserWithSudo", 1000, TSudo::Allowed, "xclip libgtest-dev", 0, "",
                   "sudo apt-get update -qq\n"
                   "sudo apt-get install -y -qq --no-install-recommends libgtest-dev xclip\n"},
        TSetupCase{"Root", 0, TSudo::None, "xclip", 0, "",
                   "apt-get update -qq\n"
                   "apt-get install -y -qq --no-install-recommends xclip\n"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// scripts/test and scripts/run-demo build (and test) with a job per core.
TEST(BuildScripts, UseEveryCore) {
    const std::filesystem::path root = TempPath("root");
    const std::filesystem::path bin = root / "bin";
    const std::filesystem::path log = root / "build.log";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(bin);
    std::filesystem::create_directories(root / "build/demo");
    std::filesystem::create_directories(root / "scripts");
    // The scripts are copied so that they work on this temporary root, which the expected -S and
    // -B paths name.
    for (const char* script : {"setup", "test", "run-demo"})
        std::filesystem::copy_file(QX_SOURCE_DIR "/scripts/" + std::string(script), root / "scripts" / script);
    for (const char* tool : {"bash", "dirname", "basename"})
        std::filesystem::create_symlink(std::filesystem::path("/usr/bin") / tool, bin / tool);
    WriteStub(bin / "dpkg-query", "echo -n 'install ok installed'");
    // The made-up count of 7 must come back as -j7 in the log.
    WriteStub(bin / "nproc", "echo 7");
    for (const char* tool : {"cmake", "ctest"})
        WriteStub(bin / tool, "echo \"$(basename \"$0\") $*\" >> '" + log.string() + "'");
    // The cmake stub builds nothing, so the program run-demo starts has to be there already; this
    // one just succeeds.
    WriteStub(root / "build/demo/qxGlowpanelSamples", "true");

    for (const char* script : {"test", "run-demo"}) {
        const TProgramRun run =
            RunBinary("/usr/bin/env", {"PATH=" + bin.string(), "/bin/bash", (root / "scripts" / script).string()});
        EXPECT_EQ(run.Status, 0) << script << ": " << run.Errors;
    }
    const std::string b = (root / "build").string();
    // The first three lines come from scripts/test and the last two from scripts/run-demo, which
    // builds only the demo's target.
    EXPECT_EQ(Slurp(log), "cmake -S " + root.string() + " -B " + b + "\n"
                          "cmake --build " + b + " -j7\n"
                          "ctest --output-on-failure -j7\n"
                          "cmake -S " + root.string() + " -B " + b + "\n"
                          "cmake --build " + b + " -j7 --target qxGlowpanelSamples\n");
}

}  // namespace
