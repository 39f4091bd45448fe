/*
 * Tests whether a catalogue entry is complete; the description may be empty.
 */
#include "qv/scenes/SceneManager.h"

namespace QV {

bool SceneManagerPrefabData::IsValid() const {
    return !category.empty() && !label.empty() && icon && prefab;
}

}  // namespace QV
