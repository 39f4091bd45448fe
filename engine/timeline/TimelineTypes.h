#pragma once

namespace engine {

// The timeline's own classes: the director, the asset and the transform track.
void RegisterTimelineTypes();

}  // namespace engine
