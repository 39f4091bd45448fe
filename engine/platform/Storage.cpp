/*
 * Does the file work for the data folder, with plain POSIX calls where a write has to survive a
 * crash. Operations on a path first flush its queued background write, so that they see the newest
 * content and are not overtaken by an older one. The writer thread of WriteBehind comes back here
 * through the WriteFileAtomic() that takes an error string, so that overload must neither log nor
 * use the folder settings, which have no lock. The data folder is worked out at each request and
 * created when it differs from the last one created.
 */
#include "engine/platform/Storage.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/platform/WriteBehind.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

struct StorageState {
    std::string dataPath;  // empty: the default folder
    std::string productName = "Game";
    // Lets persistentDataPath() skip creation and cleanup while the path stays the same.
    std::string createdPath;  // the folder last made sure to exist
};

StorageState& State() {
    static StorageState state;
    return state;
}

// Turns the name into a single path component: "A/B:C" becomes "A_B_C". An empty name, "." or ".."
// would lead to a folder outside the product's own, so "Game" stands in for them.
std::string SafeFolderName(std::string name) {
    for (char& c : name) {
        if (c == '/' || c == '\\' || c == ':' || c == '\0') c = '_';
    }
    if (name.empty() || name == "." || name == "..") return "Game";
    return name;
}

std::string DefaultDataPath() {
    fs::path base;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // XDG asks that a relative XDG_DATA_HOME be ignored.
    if (xdg && xdg[0] == '/') {
        base = xdg;
    } else if (home && home[0] != '\0') {
        base = fs::path(home) / ".local" / "share";
    } else {
        base = fs::temp_directory_path();
    }
    return (base / "Quelvane" / SafeFolderName(State().productName)).string();
}

// Later calls can overwrite errno, so the text must be taken first; WriteFileAtomic() does this
// before close() and unlink().
std::string ErrnoText() {
    return std::strerror(errno);
}

// Writes all of `bytes`, retrying short writes and interrupted calls.
bool WriteAll(int fd, std::string_view bytes) {
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // If 4096 of 10000 bytes were taken, the next round starts at offset 4096 with 5904 left.
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

void SyncFolder(const fs::path& folder) {
    // Makes the rename itself durable; a failure here does not undo the write, so it is quiet.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The process id in the name of a temporary file of WriteFileAtomic (".NAME.tmp-PID-N"),
// or 0 when the name is not one.
long TemporaryFileWriter(const std::string& name) {
    // For ".prefs.json.tmp-1234-5" the mark is at 11, the rest is "1234-5", the dash is at 4 and
    // the result is 1234.
    if (name.size() < 2 || name[0] != '.') return 0;
    // Searched from the end, because the target's own name may contain ".tmp-" as well.
    const std::size_t mark = name.rfind(".tmp-");
    if (mark == std::string::npos || mark < 2) return 0;
    const std::string rest = name.substr(mark + 5);
    const std::size_t dash = rest.find('-');
    if (dash == std::string::npos || dash == 0 || dash + 1 == rest.size()) return 0;
    auto digits = [](std::string_view t) {
        for (char c : t) {
            if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        }
        return true;
    };
    const std::string pid = rest.substr(0, dash);
    // Nine digits reach at most 999999999, which fits a 32-bit pid_t and keeps std::stol() from
    // throwing.
    if (!digits(pid) || !digits(std::string_view(rest).substr(dash + 1)) || pid.size() > 9) return 0;
    return std::stol(pid);
}

// A writer killed between writing and renaming leaves its temporary file: those of processes
// that are gone are removed (a live writer's, this process's included, may be mid-write).
void RemoveStaleTemporaryFiles(const fs::path& folder) {
    std::error_code ec;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        // is_regular_file() follows links, so links need their own test to be left alone.
        if (!it->is_regular_file(ec) || it->is_symlink(ec)) continue;
        const long pid = TemporaryFileWriter(it->path().filename().string());
        if (pid <= 0 || pid == ::getpid()) continue;
        // Signal 0 delivers nothing and just tests whether the process exists; EPERM means that it
        // does but may not be signalled by this one.
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM) continue;
        std::error_code removeError;
        fs::remove(it->path(), removeError);
    }
}

}  // namespace

std::string Storage::persistentDataPath() {
    auto& state = State();
    std::string path = state.dataPath.empty() ? DefaultDataPath() : state.dataPath;
    if (path != state.createdPath) {
        std::error_code ec;
        fs::create_directories(path, ec);
        if (ec) {
            Log::Error(
                fmt::format("Storage: cannot create the data folder '{}': {}", path, ec.message()));
        } else {
            // Recorded on success alone, so a failed creation is tried again at the next call. The
            // path is returned either way.
            state.createdPath = path;
            RemoveStaleTemporaryFiles(path);
        }
    }
    return path;
}

// Takes effect at the next persistentDataPath() call; an empty path brings the default folder
// back.
void Storage::SetPersistentDataPath(std::string path) {
    State().dataPath = std::move(path);
}

std::string Storage::productName() {
    return State().productName;
}

// Affects the folder only while no data path is set.
void Storage::SetProductName(std::string name) {
    State().productName = std::move(name);
}

bool Storage::WriteFileAtomic(const fs::path& path, std::string_view bytes) {
    std::string error;
    if (WriteFileAtomic(path, bytes, error)) return true;
    Log::Error(error);
    return false;
}

// The content is synced before the rename; the other way round, a crash could leave the target's
// name on incomplete data. The folder is synced last, when the new name is in it.
bool Storage::WriteFileAtomic(const fs::path& path, std::string_view bytes, std::string& error) {
    if (path.filename().empty()) {
        error = fmt::format("Storage: cannot write '{}': not a file path", path.string());
        return false;
    }
    // A queued older content of the file must not land over this one.
    WriteBehind::Flush(path);
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    // Same folder as the target so that the rename never crosses file systems.
    static std::atomic<unsigned> counter{0};
    // Process id and counter keep concurrent writers apart: process 1234 with the counter at 3
    // writes ".prefs.json.tmp-1234-3". TemporaryFileWriter() parses this form, so the two must
    // change together.
    const fs::path temp =
        folder / fmt::format(".{}.tmp-{}-{}", path.filename().string(), ::getpid(), ++counter);

    // O_EXCL makes the open fail when the name is taken, instead of writing into a file that
    // exists.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = fmt::format("Storage: cannot write '{}': {}", path.string(), ErrnoText());
        return false;
    }
    bool ok = WriteAll(fd, bytes);
    std::string failure = ok ? std::string() : ErrnoText();
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        failure = ErrnoText();
    }
    // Closes the descriptor even after a failed write. An error from close() counts too, as it can
    // report a delayed write failure, but it does not replace an earlier reason.
    if (::close(fd) != 0 && ok) {
        ok = false;
        failure = ErrnoText();
    }
    // The rename swaps the file in one step, so a reader finds either the old content or the new.
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        failure = ErrnoText();
    }
    if (!ok) {
        ::unlink(temp.c_str());
        error = fmt::format("Storage: cannot write '{}': {}; the old file is kept", path.string(),
                            failure);
        return false;
    }
    SyncFolder(folder);
    return true;
}

std::optional<std::string> Storage::ReadFile(const fs::path& path) {
    WriteBehind::Flush(path);
    std::error_code ec;
    const auto status = fs::status(path, ec);
    // Tested before `ec`, which may be set for a missing file too.
    if (status.type() == fs::file_type::not_found) return std::nullopt;
    if (ec || fs::is_directory(status)) {
        Log::Error(fmt::format("Storage: cannot read '{}': {}", path.string(),
                               ec ? ec.message() : std::string("it is a folder")));
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error(fmt::format("Storage: cannot read '{}': {}", path.string(), ErrnoText()));
        return std::nullopt;
    }
    std::ostringstream bytes;
    // With an empty file this sets failbit on `bytes` and not on `in`, so the result is an empty
    // string and not nullopt.
    bytes << in.rdbuf();
    if (in.bad()) {
        Log::Error(fmt::format("Storage: reading '{}' failed", path.string()));
        return std::nullopt;
    }
    return std::move(bytes).str();
}

bool Storage::Exists(const fs::path& path) {
    WriteBehind::Flush(path);
    std::error_code ec;
    return fs::exists(path, ec);
}

bool Storage::Delete(const fs::path& path) {
    WriteBehind::Flush(path);
    std::error_code ec;
    // Looks at a link itself and not at its target, so a link is removed even when it points to a
    // folder or to nothing.
    const auto status = fs::symlink_status(path, ec);
    if (status.type() == fs::file_type::not_found) return true;
    if (!ec && fs::is_directory(status)) {
        Log::Error(fmt::format("Storage: not deleting '{}': it is a folder", path.string()));
        return false;
    }
    if (ec || !fs::remove(path, ec) || ec) {
        Log::Error(fmt::format("Storage: cannot delete '{}': {}", path.string(),
                               ec ? ec.message() : std::string("unknown error")));
        return false;
    }
    return true;
}

bool Storage::Rename(const fs::path& from, const fs::path& to) {
    // A write still queued for `from` would create it again after the rename, and one for `to`
    // would replace the renamed file.
    WriteBehind::Flush(from);
    WriteBehind::Flush(to);
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) {
        Log::Error(fmt::format("Storage: cannot rename '{}' to '{}': {}", from.string(),
                               to.string(), ec.message()));
        return false;
    }
    return true;
}

std::optional<fs::path> Storage::ResolveInDataFolder(std::string_view fileName) {
    const char* reason = nullptr;
    if (fileName.empty()) {
        reason = "it is empty";
    } else if (fileName == "." || fileName == "..") {
        reason = "it names a folder";
    } else if (fileName.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) {
        // The set above is given its length of 3 because it ends in a NUL character, which a
        // string_view made from the bare literal would leave out.
        reason = "it contains a path separator";
    } else if (fileName.find(':') != std::string_view::npos) {
        reason = "it contains ':' (a drive or stream name elsewhere)";
    }
    if (reason) {
        Log::Error(fmt::format("Storage: refusing file name '{}': {}", fileName, reason));
        return std::nullopt;
    }
    return fs::path(persistentDataPath()) / fs::path(std::string(fileName));
}

std::vector<std::string> Storage::ListFiles(const fs::path& folder, std::string_view suffix) {
    // A file whose first write is still queued is not in the folder yet, so the whole queue is
    // waited for.
    WriteBehind::FlushAll();
    std::vector<std::string> names;
    std::error_code ec;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        std::string name = it->path().filename().string();
        // The size test keeps the subtraction from wrapping below zero. For "prefs.json" and
        // ".json" the comparison starts at index 5.
        if (name.size() >= suffix.size() &&
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
            names.push_back(std::move(name));
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::int64_t> Storage::LastWriteTime(const fs::path& path) {
    WriteBehind::Flush(path);
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    // Fractions of a second are dropped, so two writes within the same second give equal times.
    return static_cast<std::int64_t>(info.st_mtim.tv_sec);
}

}  // namespace engine
