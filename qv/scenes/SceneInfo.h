#pragma once
// One scene of the build list, addressed by build index or by name as the settings'
// referenceScenesInSave says.

#include <memory>
#include <string>

namespace engine {
class AsyncOperation;
enum class LoadSceneMode;
}  // namespace engine

namespace QV {

class SceneInfo {
public:
    SceneInfo() = default;
    // Whether the scene is in the build list is accepted and not kept.
    SceneInfo(int buildIndex, std::string filename, bool inBuildSettings = true)
        : buildIndex(buildIndex), filename(std::move(filename)) {
        (void)inBuildSettings;
    }

    int BuildIndex() const { return buildIndex; }
    const std::string& Filename() const { return filename; }

    bool IsCurrentActive() const;
    // False, opening nothing, for the active scene unless forced or the settings reload it.
    bool Open(bool forceReload = false);
    bool Open(bool forceReload, engine::LoadSceneMode mode);
    std::shared_ptr<engine::AsyncOperation> OpenAsync(engine::LoadSceneMode mode);
    void Add();
    void Close(bool evenIfCurrent = false);

    int buildIndex = -1;
    std::string filename;

private:
    bool OpensByName() const;
};

}  // namespace QV
