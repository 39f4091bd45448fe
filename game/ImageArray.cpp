/*
 * Start fetches the Image and shows the picture at currentIndex; MoveLeft and MoveRight share
 * Step, which wraps the index, redraws and may then run the keycard list.
 */
#include "game/ImageArray.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/variables/GVar.h"
#include "qv/variables/GlobalVariables.h"

namespace Game {

void ImageArray::Start() {
    image = gameObject()->GetComponent<engine::Image>();
    DisplayImage(currentIndex);
}

void ImageArray::DisplayImage(int index) {
    // An index out of range leaves the old picture up. A direct call does not change currentIndex,
    // so the next step continues from there.
    if (index < 0 || index >= static_cast<int>(sprites.size()) || !image) return;
    image->sprite = sprites[static_cast<size_t>(index)];
}

void ImageArray::MoveLeft() {
    Step(-1);
}
void ImageArray::MoveRight() {
    Step(1);
}

void ImageArray::Step(int by) {
    if (sprites.empty()) return;
    // The keycard is read before the move.
    const QV::GVar* keycard = QV::GlobalVariables::GetVariable("KeycardAcquired");
    // A missing variable counts as no keycard.
    const bool hasKeycard = keycard && keycard->BooleanValue();
    const int count = static_cast<int>(sprites.size());
    // Adding count keeps a step to the left in range: with 5 pictures, index 0 and by -1 give -1,
    // then 4.
    currentIndex = ((currentIndex + by) % count + count) % count;
    DisplayImage(currentIndex);
    if (!hasKeycard && currentIndex == imageBeforeEnd && keycardActionlist)
        keycardActionlist->Interact();
}

}  // namespace Game
