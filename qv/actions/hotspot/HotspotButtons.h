#pragma once
// The interaction button a hotspot kind names: the examine button, or a use or inventory
// button by its index, warning when there is none at that index.

#include <string>

namespace QV {

class Button;
class Hotspot;
enum class InteractionType;

namespace HotspotButtons {

// For a missing index logs "Cannot <verb> Hotspot <name>'s Use <noun> <index> because it
// doesn't exist!" (or "'s Inventory <noun>") and gives none.
Button* Find(Hotspot& hotspot, InteractionType type, int index, const std::string& verb,
             const std::string& noun);

}  // namespace HotspotButtons
}  // namespace QV
