/*
 * Builds a save slot's descriptor and converts its label and write time between their stored and
 * usable forms.
 */
#include "qv/save/SaveFile.h"

#include "qv/core/QuelGame.h"

namespace QV {

// _updatedTime counts seconds from the start of 2015. A value of 50 is stored as 199999950, so
// later writes sort lower; zero and negative values become 0.
SaveFile::SaveFile(int _saveID, int _profileID, std::string _label, std::string _fileName,
                   Screenshot _screenShot, std::string _screenshotFilename, int _updatedTime)
    : saveID(_saveID),
      profileID(_profileID),
      label(std::move(_label)),
      screenShot(std::move(_screenShot)),
      fileName(std::move(_fileName)),
      screenshotFilename(std::move(_screenshotFilename)),
      updatedTime(_updatedTime > 0 ? kUpdatedTimeBase - _updatedTime : 0) {}

void SaveFile::SetLabel(const std::string& _label) {
    label = QuelGame::PrepareStringForLoading(_label);
}

std::string SaveFile::GetSafeLabel() const {
    return QuelGame::PrepareStringForSaving(label);
}

engine::DateTime SaveFile::GetUpdatedTime() const {
    // Reverses the constructor's subtraction: 199999950 gives 50 seconds into 2015.
    return engine::DateTime(2015, 1, 1).AddSeconds(std::int64_t{kUpdatedTimeBase} - updatedTime);
}

}  // namespace QV
