// libFuzzer target for the input-script reader (and the error locator behind its messages):
// any text must load or give one error, and a script that loads must play to its end
// without a fault.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputDevice.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::InputSystem input;
    engine::InputAxis jump;
    jump.name = "Jump";
    jump.positiveButton = engine::KeyCode::Space;
    input.Configure({jump});
    engine::InputScript script;
    std::string error;
    if (!engine::InputScript::Parse(text, "fuzz.json", &input, script, error)) {
        // One error, naming the place.
        if (error.rfind("fuzz.json:", 0) != 0) __builtin_trap();
        return 0;
    }
    engine::InputSystem::SetCurrent(&input);
    engine::ScriptedInputDevice device(std::move(script));
    // Play a bounded number of frames: far-off events are checked but not waited for.
    for (int frame = 1; frame <= 400 && !device.finished(); ++frame) {
        input.BeginFrame(frame, frame / 60.0);
        device.SampleInput();
        input.EndSample(1.0f / 60.0f);
    }
    engine::InputSystem::SetCurrent(nullptr);
    return 0;
}
