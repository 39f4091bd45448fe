#pragma once
// What scripts read: the current clock's values. With no clock every value reads 0 and the
// setters do nothing.

namespace engine {

class Time {
public:
    Time() = delete;

    static float time();
    static double timeAsDouble();
    static float deltaTime();
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float fixedTime();
    static float fixedDeltaTime();
    static void fixedDeltaTime(float value);
    static float timeScale();
    static void timeScale(float value);
    static float maximumDeltaTime();
    static void maximumDeltaTime(float value);
    static float realtimeSinceStartup();
    static int frameCount();
    static bool inFixedTimeStep();
};

}  // namespace engine
