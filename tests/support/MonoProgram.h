#pragma once
// Compiles and runs a C# program (its source files) with Mono, in a fresh folder the program
// gets as its first argument, for the cross-checks against the reference serialiser. Without
// Mono the run reports why it was skipped.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace qvtest {

struct MonoRun {
    std::string skipReason;  // set when Mono is not installed
    std::string failure;     // set when the program could not be built or run
    std::filesystem::path dir;
    std::string output;  // what the program printed

    MonoRun() = default;
    MonoRun(const MonoRun&) = delete;
    MonoRun& operator=(const MonoRun&) = delete;
    MonoRun(MonoRun&& other) noexcept;
    ~MonoRun();
};

// The assembly is named Quelvane, as the records' library is. `prepare` writes the
// program's input files into the folder before it runs.
MonoRun RunMonoProgram(const std::vector<std::string>& sources,
                       const std::function<void(const std::filesystem::path&)>& prepare,
                       const std::string& extraArguments = "");

}  // namespace qvtest
