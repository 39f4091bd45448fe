#pragma once
// The persistent-data folder and the file operations the engine performs in it. Writes are
// atomic (temporary file in the same folder, flushed to disk, then renamed over the target),
// so a crash or a full disk never leaves a half-written save or preference file behind.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Storage {
public:
    // The folder for saves and preferences, created on first use. Unless the host set it
    // (--data DIR), it is $XDG_DATA_HOME/Quelvane/<productName>, or
    // $HOME/.local/share/Quelvane/<productName>.
    static std::string persistentDataPath();
    static void SetPersistentDataPath(std::string path);
    // The product name used in the default folder; path separators in it are replaced.
    static std::string productName();
    static void SetProductName(std::string name);

    // Replaces the file with `bytes` or, on failure, logs an error and leaves it untouched.
    static bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);
    // The same write without logging, for threads other than the main one: the reason of a
    // failure goes into `error`.
    static bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes,
                                std::string& error);
    // nullopt when the file does not exist (not an error) or cannot be read (logged).
    static std::optional<std::string> ReadFile(const std::filesystem::path& path);
    static bool Exists(const std::filesystem::path& path);
    // Removes a file. True when it is gone afterwards, including when it never existed.
    static bool Delete(const std::filesystem::path& path);
    // Renames a file (same folder or same file system); logs and returns false on failure.
    static bool Rename(const std::filesystem::path& from, const std::filesystem::path& to);

    // The path of a plain file name inside the data folder. Names come from save data, so
    // anything that could leave the folder (absolute, separators, "." or "..") is refused.
    static std::optional<std::filesystem::path> ResolveInDataFolder(std::string_view fileName);

    // The names of the regular files in a folder whose names end with `suffix` (all for an
    // empty suffix), sorted; empty when the folder is missing or cannot be read.
    static std::vector<std::string> ListFiles(const std::filesystem::path& folder,
                                              std::string_view suffix = {});
    // When a file was last written, in seconds since 1970-01-01 00:00 UTC; nullopt when the
    // file is missing.
    static std::optional<std::int64_t> LastWriteTime(const std::filesystem::path& path);
};

}  // namespace engine
