#pragma once
// A scene load running in the background. Progress climbs to 0.9 while the scene loads and
// holds there until activation is allowed; activation then happens at the start of a frame.

#include <functional>
#include <string>

namespace engine {

class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return isDone_; }
    bool allowSceneActivation = true;
    int priority = 0;
    bool IsCancelled() const { return cancelled_; }
    // Abandons the load: the scene is never activated.
    void Cancel() { cancelled_ = true; }
    const std::string& sceneName() const { return sceneName_; }

    std::function<void(AsyncOperation&)> completed;

private:
    friend class SceneManager;
    std::string sceneName_;
    float progress_ = 0;
    bool isDone_ = false;
    bool cancelled_ = false;
    int framesLoading_ = 0;
};

}  // namespace engine
