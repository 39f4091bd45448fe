#pragma once
// A picture carousel on a UI image: left and right step through the pictures, wrapping at
// either end, and reaching a given picture can run a story list once the keycard is not yet
// found.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace QV {
class ActionListAsset;
}

namespace Game {

class ImageArray : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Sprite>> sprites;
    int currentIndex = 0;
    engine::Ref<engine::Image> image;
    engine::Ref<QV::ActionListAsset> keycardActionlist;
    int imageBeforeEnd = 0;

    void Start() override;
    void MoveLeft();
    void MoveRight();
    void DisplayImage(int index);

    QV_MESSAGES(ImageArray, QV_MESSAGE(ImageArray, MoveLeft), QV_MESSAGE(ImageArray, MoveRight),
                QV_MESSAGE_ARG(ImageArray, DisplayImage, int))

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(sprites);
        QV_FIELD(currentIndex);
        QV_FIELD(image);
        QV_FIELD(keycardActionlist);
        QV_FIELD(imageBeforeEnd);
    }

private:
    void Step(int by);
};

}  // namespace Game
