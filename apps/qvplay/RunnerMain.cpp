/*
 * Chooses between the tools that only print or check and a real run of the game. The arguments are
 * parsed here just to make that choice; Run gets the raw arguments and parses them again for
 * itself. A run is watched through a log sink, so that reported errors can change its exit code.
 */
#include "apps/qvplay/RunnerMain.h"

#include <cstdio>

#include "apps/qvplay/GameCheck.h"
#include "apps/qvplay/Runner.h"
#include "apps/qvplay/RunnerOptions.h"
#include "apps/qvplay/RunnerTypes.h"
#include "apps/qvplay/TypeReference.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace qvplay {

namespace {

// The runner's types must be registered before the list is taken. When several of these options
// are given, the type list wins over the reference, and the reference over a single description.
int ShowDataFormat(const RunnerOptions& options) {
    RegisterRunnerTypes();
    const TypeList types = engine::TypeRegistry::All();
    if (options.listTypes) {
        std::fputs(TypesListing(types).c_str(), stdout);
    } else if (options.reference) {
        std::fputs(ReferenceMarkdown(types).c_str(), stdout);
    } else {
        std::string text;
        if (!DescribeType(types, options.describeType, text)) {
            std::fprintf(stderr, "qvplay: no type or record is named '%s' (qvplay --types lists them)\n",
                         options.describeType.c_str());
            return 1;
        }
        std::fputs(text.c_str(), stdout);
    }
    return 0;
}

// A run plays to its end whatever the game reports; errors then make its exit code non-zero,
// so that a script that runs the game notices them.
int RunCountingErrors(const std::vector<std::string>& args, const std::string& gameDir) {
    int errors = 0;
    // The sink holds a reference to the local count, so it has to be removed before this function
    // returns.
    const int sink = engine::Log::AddSink([&errors](const engine::LogEntry& e) {
        if (e.type == engine::LogType::Error) ++errors;
    });
    const int code = Run(args);
    engine::Log::RemoveSink(sink);
    // A failure code from Run is passed on unchanged; only a run that returned 0 can be turned
    // into 1 by its errors.
    if (code != 0 || errors == 0) return code;
    std::fprintf(stderr, "qvplay: the game reported %d %s (qvplay --check %s lists what its files hold)\n", errors,
                 errors == 1 ? "error" : "errors", gameDir.c_str());
    return 1;
}

}  // namespace

int Main(const std::vector<std::string>& args) {
    RunnerOptions options;
    // Bad options and --help are Run's to answer.
    if (!options.Parse(args).empty() || options.help) return Run(args);
    if (options.listTypes || options.reference || !options.describeType.empty()) return ShowDataFormat(options);
    if (options.check) return GameCheck::Main(options.gameDir);
    return RunCountingErrors(args, options.gameDir);
}

}  // namespace qvplay
