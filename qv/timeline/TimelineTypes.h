#pragma once

namespace QV {

// The framework's timeline tracks and clips.
void RegisterTimelineTypes();

}  // namespace QV
