#pragma once
// The descriptor of one save slot: its ID (0 the autosave), profile, label, files and the
// ordering key of its last write. Copied, not shared, when it crosses into an operation.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/ScreenPixels.h"
#include "engine/time/DateTime.h"

namespace QV {

class SaveFile {
public:
    // The picture as it stands beside the slot; shared, as slot lists are copied freely.
    using Screenshot = std::shared_ptr<const engine::ScreenImage>;

    // The updatedTime of a slot written this many seconds after 1 January 2015.
    static constexpr int kUpdatedTimeBase = 200000000;

    int saveID = 0;
    int profileID = 0;
    std::string label;
    Screenshot screenShot;
    std::string fileName;
    std::string screenshotFilename;
    // 200000000 minus the seconds from 2015 to the last write: newer slots are lower, the
    // autosave and files from before 2015 are 0.
    int updatedTime = 0;

    SaveFile() = default;
    SaveFile(int _saveID, int _profileID, std::string _label, std::string _fileName,
             Screenshot _screenShot, std::string _screenshotFilename, int _updatedTime = 0);

    bool IsAutoSave() const { return saveID == 0; }
    // The text is stored unescaped.
    void SetLabel(const std::string& _label);
    // The label escaped for save texts.
    std::string GetSafeLabel() const;
    // 1 January 2015 plus 200000000 - updatedTime seconds.
    engine::DateTime GetUpdatedTime() const;
};

}  // namespace QV
