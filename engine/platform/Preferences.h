#pragma once
// The preference store: integer, float and string values by key, kept as one JSON file
// (prefs.json in the data folder) in which each key keeps its type:
//   {"volume": {"type": "float", "value": 0.5}, ...}
// The file is read on first use and written atomically by Save() or, off the frame thread, by
// SaveInBackground(); the host calls Save() when it shuts down. A file that cannot be
// understood is reported and set aside (prefs.json.bad), never overwritten, so nothing in it
// is lost.

#include <string>
#include <string_view>

namespace engine {

class Preferences {
public:
    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes the file when anything changed; false (logged) when it could not be written. It
    // goes to the folder the values were read from: a later change of data folder takes
    // effect through Reset(), so one folder's values never overwrite another's.
    static bool Save();
    // The same write queued to WriteBehind, for calls made during play: the frame does not
    // wait on the disk. A failure is logged when the host delivers the outcome and leaves the
    // values unsaved, so that the next Save() (the host's at shutdown) tries again and reports.
    static void SaveInBackground();
    // Drops the values in memory, unsaved changes included; the next use reads the file in
    // the current data folder again.
    static void Reset();

    static constexpr std::string_view fileName = "prefs.json";
};

}  // namespace engine
