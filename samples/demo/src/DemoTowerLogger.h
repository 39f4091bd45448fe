#pragma once
// Sample script: reports the tower's walk through its views: each arrow tapped, the view the
// player is in with the game camera that shows it, which arrows the "MoveDirection" menu
// offers, which ways each view has open and which keepsake picture shows, each time one of
// them changes; and after a load, the ways that came back.

#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/EventConnection.h"
#include "engine/core/Ref.h"

namespace QV {
class Menu;
class MenuElement;
class _Camera;
}  // namespace QV

namespace Game {
class ImageArray;
class MiniLocation;
}  // namespace Game

namespace qvplay {

class DemoTowerLogger : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void LateUpdate() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }

private:
    // A view with the ways it had open when last looked at (one bit per way).
    struct Watched {
        engine::Ref<Game::MiniLocation> view;
        int open = 0;
    };

    // The arrow menu and its four elements are found once: menus live for the whole run.
    void FindArrows();
    int ShownArrows() const;
    void ReportView();
    void ReportArrows();
    void ReportWays();
    void ReportPicture();
    void ReportLoad() const;
    void Note(const std::string& what) const;

    QV::Menu* menu_ = nullptr;
    std::array<QV::MenuElement*, 4> arrows_{};
    std::vector<Watched> views_;
    engine::Ref<Game::MiniLocation> view_;
    engine::Ref<QV::_Camera> camera_;
    engine::Ref<Game::ImageArray> carousel_;
    int picture_ = -1;
    int shown_ = -1;
    engine::ScopedConnection click_;
    engine::ScopedConnection load_;
};

}  // namespace qvplay
