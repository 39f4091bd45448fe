#pragma once
// The global audio switches: pausing stops every source from advancing until unpaused.

namespace engine {

class AudioListener {
public:
    static bool pause();
    static void pause(bool value);
    static float volume();
    static void volume(float value);
};

}  // namespace engine
