/*
 * Builds C# sources with mcs and runs the result under mono through the shell, keeping the files
 * of one run in a new temp folder. The outcome comes back in a MonoRun: skipReason when a tool is
 * missing, failure when a step fails. That MonoRun owns the folder and deletes it when destroyed,
 * so a caller must keep it alive while reading files there.
 */
#include "tests/support/MonoProgram.h"

#include <stdlib.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace qvtest {

namespace fs = std::filesystem;

namespace {

bool HaveTool(const char* name) {
    return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0;
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

MonoRun::MonoRun(MonoRun&& other) noexcept
    : skipReason(std::move(other.skipReason)),
      failure(std::move(other.failure)),
      dir(std::move(other.dir)),
      output(std::move(other.output)) {
    // A moved-from path has an unspecified value and the destructor deletes whatever dir names, so
    // without this the folder could vanish under its new owner.
    other.dir.clear();
}

MonoRun::~MonoRun() {
    if (dir.empty()) return;
    std::error_code ec;
    fs::remove_all(dir, ec);
}

MonoRun RunMonoProgram(const std::vector<std::string>& sources,
                       const std::function<void(const fs::path&)>& prepare,
                       const std::string& extraArguments) {
    MonoRun run;
    if (!HaveTool("mcs") || !HaveTool("mono")) {
        run.skipReason =
            "Mono (mcs and mono) is not installed, so the reference serialiser cannot be run";
        return run;
    }
    std::string pattern = (fs::temp_directory_path() / "qv-mono-XXXXXX").string();
    // mkdtemp fills in the X characters in place, so pattern names a real folder only after
    // success. On failure run.dir stays empty and the destructor deletes nothing.
    if (!mkdtemp(pattern.data())) {
        run.failure = "cannot create a temporary folder";
        return run;
    }
    run.dir = pattern;
    if (prepare) prepare(run.dir);
    const std::string exe = (run.dir / "Quelvane.exe").string();
    std::string compile = "mcs -nologo -optimize+ -r:System.dll -out:'" + exe + "'";
    for (const std::string& source : sources) compile += " '" + source + "'";
    compile += " > '" + (run.dir / "mcs.log").string() + "' 2>&1";
    if (std::system(compile.c_str()) != 0) {
        run.failure = "mcs failed: " + ReadAll(run.dir / "mcs.log");
        return run;
    }
    const std::string command = "mono '" + exe + "' '" + run.dir.string() + "' " + extraArguments +
                                " > '" + (run.dir / "out.txt").string() + "' 2>&1";
    const int rc = std::system(command.c_str());
    run.output = ReadAll(run.dir / "out.txt");
    // The output holds stderr too, so it carries the program's error text.
    if (rc != 0) run.failure = "mono failed: " + run.output;
    return run;
}

}  // namespace qvtest
