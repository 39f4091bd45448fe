/*
 * Watches the tower's views, arrow menu, main camera and picture carousel, and logs a [Tower] line
 * when one of them differs from what was last seen. Start collects the views and their open ways
 * as a baseline, and LateUpdate compares the current state with the remembered one each frame.
 * Arrow taps and finished loads come through events instead. Directions travel as four-bit masks
 * whose bit order is shared by the views and the menu's arrows.
 */
#include "samples/demo/src/DemoTowerLogger.h"

#include <fmt/format.h>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RegisterType.h"
#include "engine/render/Sprite.h"
#include "engine/time/Time.h"
#include "game/ImageArray.h"
#include "game/MiniLocation.h"
#include "qv/cameras/MainCamera.h"
#include "qv/cameras/_Camera.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/menus/Menu.h"
#include "qv/menus/PlayerMenus.h"
#include "qv/menus/elements/MenuElement.h"

namespace qvplay {

namespace {

// The position in this list is the bit number in every mask and the index into arrows_, and the
// words are also the element titles FindArrows matches. Reordering it means reordering the array
// in OpenWays as well.
constexpr std::array<const char*, 4> kWays = {"up", "down", "left", "right"};

int OpenWays(const Game::MiniLocation& view) {
    const bool open[] = {view.up.isEnabled, view.down.isEnabled, view.left.isEnabled,
                         view.right.isEnabled};
    int mask = 0;
    // Up is 1, down 2, left 4 and right 8, so a view with up and left open gives 5, which WayList
    // turns into "up, left".
    for (std::size_t i = 0; i < kWays.size(); ++i) mask |= open[i] ? 1 << i : 0;
    return mask;
}

std::string WayList(int mask) {
    std::string list;
    for (std::size_t i = 0; i < kWays.size(); ++i) {
        if (mask & (1 << i)) list += (list.empty() ? "" : ", ") + std::string(kWays[i]);
    }
    return list.empty() ? std::string("none") : list;
}

}  // namespace

void DemoTowerLogger::OnEnable() {
    click_ = QV::EventManager::OnMenuElementClick.Subscribe(
        [this](QV::Menu* menu, QV::MenuElement* element, int, int) {
            // Clicks from every menu arrive here, so those outside the arrow menu are dropped by
            // title.
            if (!menu || !element || menu->title != Game::MiniLocation::kMenuName) return;
            Note("tapped the '" + element->title + "' arrow");
        });
    load_ = QV::EventManager::OnFinishLoading.Subscribe([this](int) { ReportLoad(); });
}

void DemoTowerLogger::OnDisable() {
    click_.Disconnect();
    load_.Disconnect();
}

void DemoTowerLogger::Start() {
    for (Game::MiniLocation* view : engine::FindAll<Game::MiniLocation>()) {
        // The ways are recorded without a line, so ReportWays speaks only of changes made after
        // this point.
        views_.push_back({view, OpenWays(*view)});
    }
    carousel_ = engine::FindFirst<Game::ImageArray>();
}

void DemoTowerLogger::FindArrows() {
    menu_ = QV::PlayerMenus::GetMenuWithName(std::string(Game::MiniLocation::kMenuName));
    // Without the menu, arrows_ stays empty and LateUpdate tries again on the next frame. Once
    // found, the raw pointers are kept and the search is not repeated.
    if (!menu_) return;
    for (const auto& element : menu_->elements) {
        for (std::size_t i = 0; i < kWays.size(); ++i) {
            if (element && element->title == kWays[i]) arrows_[i] = element.get();
        }
    }
}

int DemoTowerLogger::ShownArrows() const {
    // A menu that is off counts as showing no arrows, whatever its elements say of their own
    // visibility.
    if (!menu_ || !menu_->IsOn()) return 0;
    int mask = 0;
    for (std::size_t i = 0; i < arrows_.size(); ++i) {
        if (arrows_[i] && arrows_[i]->IsVisible()) mask |= 1 << i;
    }
    return mask;
}

void DemoTowerLogger::LateUpdate() {
    if (!menu_) FindArrows();
    ReportView();
    ReportWays();
    ReportArrows();
    ReportPicture();
}

void DemoTowerLogger::ReportPicture() {
    const Game::ImageArray* carousel = carousel_.get();
    // picture_ starts at -1, so the first index of 0 or more is logged even though nothing has
    // changed yet.
    if (!carousel || carousel->currentIndex == picture_) return;
    picture_ = carousel->currentIndex;
    const auto& sprites = carousel->sprites;
    // The range is tested before the sprite is read; an index outside the list or an empty entry
    // is still reported, only without the name in brackets.
    const bool known = picture_ >= 0 && picture_ < static_cast<int>(sprites.size()) &&
                       sprites[static_cast<std::size_t>(picture_)];
    Note(fmt::format("the keepsake shows picture {} of {}{}", picture_, sprites.size(),
                     known ? " (" + sprites[static_cast<std::size_t>(picture_)]->name + ")" : ""));
}

void DemoTowerLogger::ReportView() {
    Game::MiniLocation* view = Game::MiniLocation::activeMiniLocation.get();
    if (view != view_.get()) {
        // Leaving for no view is remembered but not logged, so coming back to the same view is
        // announced again.
        view_ = view;
        if (view) Note("now in the " + view->gameObject()->name + " view");
    }
    const QV::MainCamera* mainCamera = QV::KickStarter::mainCamera();
    QV::_Camera* camera = mainCamera ? mainCamera->attachedCamera() : nullptr;
    // This early return must stay after the view's part, since the view can change while the
    // camera stays the same.
    if (camera == camera_.get()) return;
    camera_ = camera;
    if (camera) Note("the main camera follows " + camera->gameObject()->name);
}

void DemoTowerLogger::ReportWays() {
    for (Watched& watched : views_) {
        // A view that no longer exists is skipped and keeps its place in the list.
        if (!watched.view) continue;
        const int open = OpenWays(*watched.view);
        if (open == watched.open) continue;
        watched.open = open;
        Note(watched.view->gameObject()->name + "'s open ways: " + WayList(open));
    }
}

void DemoTowerLogger::ReportArrows() {
    const int shown = ShownArrows();
    // shown_ starts at -1, a value no mask can have, so the first frame always logs, if only
    // "arrows: none".
    if (shown == shown_) return;
    shown_ = shown;
    Note("arrows: " + WayList(shown));
}

void DemoTowerLogger::ReportLoad() const {
    std::string report;
    for (const Watched& watched : views_) {
        if (!watched.view) continue;
        // The ways are read live, not from watched.open, which stays untouched; a way changed by
        // the load can therefore also appear in ReportWays at the next LateUpdate.
        report += (report.empty() ? "" : "; ") + watched.view->gameObject()->name + " opens " +
                  WayList(OpenWays(*watched.view));
    }
    Note("after loading, " + report);
}

// The frame number lets lines logged in the same frame be matched with each other.
void DemoTowerLogger::Note(const std::string& what) const {
    engine::Log::Info(fmt::format("[Tower] {} (frame {})", what, engine::Time::frameCount()),
                      gameObject());
}

QV_REGISTER_TYPE(DemoTowerLogger);

}  // namespace qvplay
