#pragma once
// Keyboard, mouse, touch and game controllers through SDL2, for windowed runs. It polls
// every SDL event at the start of each frame; events it does not handle (window events) go
// to the listener, so the window's owner sees them. It applies the cursor record (lock and
// visibility) to the system pointer; a hardware cursor image stays a record.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/HostModule.h"
#include "engine/input/Cursor.h"

union SDL_Event;

namespace engine {

class InputSystem;

class SdlInputDevice : public HostModule {
public:
    // Starts SDL's event, video and (when it can) controller parts; null, with SDL's
    // message, when it cannot.
    static std::unique_ptr<SdlInputDevice> Create(std::string& error);
    ~SdlInputDevice() override;
    SdlInputDevice(const SdlInputDevice&) = delete;
    SdlInputDevice& operator=(const SdlInputDevice&) = delete;

    void SampleInput() override;

    // The window was asked to close.
    bool quitRequested() const { return quitRequested_; }
    void SetEventListener(std::function<void(const SDL_Event&)> listener) {
        listener_ = std::move(listener);
    }

private:
    explicit SdlInputDevice(bool controllers);
    void Handle(InputSystem& input, const SDL_Event& e);
    void ApplyCursor(const CursorState& cursor);
    int FingerFor(std::int64_t sdlFinger, bool add);
    void ReleaseFinger(std::int64_t sdlFinger);

    bool controllers_;
    bool quitRequested_ = false;
    CursorLockMode appliedLock_ = CursorLockMode::None;
    bool appliedVisible_ = true;
    std::vector<std::pair<std::int64_t, int>> fingers_;  // SDL finger, our finger ID
    std::vector<int> openControllers_;                   // SDL instance IDs
    std::function<void(const SDL_Event&)> listener_;
};

}  // namespace engine
