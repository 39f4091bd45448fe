#pragma once
// What each scene of a run did, told from the log the game keeps: its frames, how many of
// its messages each "[Tag]" gave, its warnings and errors and its last tagged message, with
// a contact sheet of its frames. A new section begins each time the scene on show changes.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "apps/qvplay/RunnerContactSheet.h"
#include "engine/core/Log.h"

namespace qvplay {

class RunnerSceneReport {
public:
    struct Section {
        std::string play;   // the play it belongs to, by the scene the play opened
        std::string scene;  // the scene on show
        int firstFrame = 0;
        int lastFrame = 0;
        int messages = 0;
        int warnings = 0;
        int errors = 0;
        std::map<std::string, int> tags;
        std::string lastTagged;
        RunnerContactSheet sheet;
    };

    RunnerSceneReport();
    ~RunnerSceneReport();
    RunnerSceneReport(const RunnerSceneReport&) = delete;
    RunnerSceneReport& operator=(const RunnerSceneReport&) = delete;

    // The scene on show after a frame; messages that follow count for it.
    void At(const std::string& play, const std::string& scene, int frame);
    void AddFrame(const engine::FrameImage& frame);
    const std::vector<Section>& sections() const { return sections_; }
    // One line: "Title (main): frames 1-612, 40 messages, 0 warnings, 0 errors; Say 12, ...;
    // last: [Save] saved slot 1".
    static std::string Line(const Section& section);
    // The sheet's file name: its place in the run and its scene ("03-Cellar.png").
    static std::string SheetName(size_t index, const Section& section);

private:
    void Take(const engine::LogEntry& entry);

    std::vector<Section> sections_;
    int sinkId_ = 0;
};

}  // namespace qvplay
