#pragma once
// Runs one of the project's programs and collects what it printed.

#include <string>
#include <vector>

struct TProgramRun {
    int Status = -1;
    std::string Output;  // standard output
    std::string Errors;  // standard error
};

TProgramRun RunBinary(const std::string& Binary, const std::vector<std::string>& Arguments);
// Writes Text to a fresh file for this test and returns its path.
std::string WriteTempFile(const std::string& Name, const std::string& Text);
