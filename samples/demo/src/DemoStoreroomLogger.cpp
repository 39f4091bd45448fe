/*
 * Turns inventory, crafting, conversation and menu events into [Store] log lines and follows a
 * timer bar by polling it. The event handlers exist only between OnEnable and OnDisable, and two
 * of them leave state behind for later: the last container opened, which the removal handler
 * compares against, and the cached bar, which is dropped when menus are generated. Update looks
 * the bar up until it is found, then logs it only when it enters another quarter.
 */
#include "samples/demo/src/DemoStoreroomLogger.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/RegisterType.h"
#include "qv/core/EventManager.h"
#include "qv/inventory/Container.h"
#include "qv/inventory/InvCollection.h"
#include "qv/inventory/InvInstance.h"
#include "qv/inventory/InvItem.h"
#include "qv/menus/Menu.h"
#include "qv/menus/PlayerMenus.h"
#include "qv/menus/elements/MenuTimer.h"
#include "qv/save/Options.h"
#include "qv/speech/Conversation.h"

namespace qvplay {

namespace {

// Gives a stack as label and count, such as "Salt x2". Validity is tested before invItem is read,
// so a null or invalid stack becomes "nothing" and callers may pass either.
std::string StackText(const QV::InvInstance* stack) {
    if (!QV::InvInstance::IsValid(stack)) return "nothing";
    return fmt::format("{} x{}", stack->invItem->label, stack->Count());
}

std::string Contents(const QV::Container* container) {
    const auto& collection = container->InvCollection();
    std::string text;
    if (!collection) return text;
    // Invalid slots are passed over, so a collection that holds nothing else still reads as
    // "empty". The separator is added only once text has content, which keeps a comma from leading
    // the list.
    for (const auto& stack : collection->invInstances) {
        if (!QV::InvInstance::IsValid(stack)) continue;
        text += (text.empty() ? "" : ", ") + StackText(stack.get());
    }
    return text.empty() ? "empty" : text;
}

}  // namespace

void DemoStoreroomLogger::OnEnable() {
    open_ = QV::EventManager::OnContainerOpen.Subscribe([this](QV::Container* container) {
        // Remembered for the removal handler below, whose event names a collection but no
        // container.
        openContainer_ = container;
        engine::Log::Info(
            fmt::format("[Store] the {} opens: {}", container->label, Contents(container)),
            gameObject());
    });
    // The container's own remove event comes after the move, when its stack is empty: the
    // collection's event still has the amount.
    take_ = QV::EventManager::OnInventoryRemove_Alt.Subscribe(
        [this](QV::InvCollection* collection, QV::InvInstance* stack, int amount) {
            QV::Container* container = openContainer_.get();
            // Removals from other collections end here, since only the collection of the last
            // opened container counts. The item is checked too because its label is read below.
            if (!container || collection != container->InvCollection().get() || !stack ||
                !stack->invItem) {
                return;
            }
            // The amount is the event's own figure, not the stack's count: taking 2 out of a stack
            // of 5 logs x2.
            engine::Log::Info(fmt::format("[Store] taken from the {}: {} x{}", container->label,
                                          stack->invItem->label, amount),
                              gameObject());
        });
    carry_ = QV::EventManager::OnInventoryAdd.Subscribe([this](QV::InvItem* item, int amount) {
        engine::Log::Info(fmt::format("[Store] carried: {} x{}", item->label, amount),
                          gameObject());
    });
    place_ = QV::EventManager::OnInventoryRemove.Subscribe([this](QV::InvItem* item, int amount) {
        engine::Log::Info(fmt::format("[Store] put down: {} x{}", item->label, amount),
                          gameObject());
    });
    // The made stack goes through StackText, so an invalid result is logged as "nothing" instead
    // of being read.
    craft_ = QV::EventManager::OnCraftingSucceed.Subscribe(
        [this](QV::Recipe*, QV::InvInstance* made) {
            engine::Log::Info(fmt::format("[Store] the pot would make {}", StackText(made)),
                              gameObject());
        });
    talk_ = QV::EventManager::OnStartConversation.Subscribe([this](QV::Conversation* talk) {
        if (!talk->isTimed) return;
        engine::Log::Info(fmt::format("[Store] a timed question: {:.1f} s to answer", talk->timer),
                          gameObject());
    });
    // Menus made again leave the bar found before behind.
    menus_ = QV::EventManager::OnGenerateMenus.Subscribe([this] { timerBar_ = nullptr; });
    page_ = QV::EventManager::OnMenuTurnOn.Subscribe([this](QV::Menu* menu, bool) {
        // Other menus turn on through this same event; only those that appear for viewing a
        // document carry a page to report.
        if (menu->appearType != QV::AppearType::OnViewDocument) return;
        // The page is taken to be the menu's first element, and a menu without elements gives null
        // and is skipped.
        QV::MenuElement* page = menu->elements.empty() ? nullptr : menu->elements.front().get();
        if (!page) return;
        engine::Log::Info(fmt::format("[Store] the {} shows: {}", menu->title,
                                      page->GetLabel(0, QV::Options::GetLanguage())),
                          gameObject());
    });
}

// The handlers capture this, so each one is disconnected here and OnEnable subscribes afresh.
void DemoStoreroomLogger::OnDisable() {
    open_.Disconnect();
    take_.Disconnect();
    carry_.Disconnect();
    place_.Disconnect();
    craft_.Disconnect();
    talk_.Disconnect();
    page_.Disconnect();
    menus_.Disconnect();
}

void DemoStoreroomLogger::Update() {
    ReportTimerBar();
}

// The bar as drawn: the share of the element's width it covers, reported once per quarter.
void DemoStoreroomLogger::ReportTimerBar() {
    if (!timerBar_) {
        // The cast gives null both when no such element exists and when it is of another type;
        // either way the lookup is tried again on the next frame.
        timerBar_ = dynamic_cast<QV::MenuTimer*>(
            QV::PlayerMenus::GetElementWithName("StoreTalk", "Clock"));
        if (!timerBar_) return;
    }
    const QV::Menu* menu = timerBar_->parentMenu;
    if (!menu || !menu->IsOn() || timerBar_->progress < 0.0f) {
        // Forgetting the quarter while the bar is hidden or its progress is negative makes the
        // next showing report its first quarter, even if it equals the last one logged.
        quarter_ = -1;
        return;
    }
    const float shown = timerBar_->doInvert ? 1.0f - timerBar_->progress : timerBar_->progress;
    // The small addition keeps a value that rounding left just under a quarter from falling into
    // the one below: 0.4999 gives 1.9996, then 2.0006, so quarter 2. An inverted bar at progress
    // 0.3 shows 0.7, which gives 2.801, quarter 2 and "50% full". The clamp holds the result
    // within 0 to 4.
    const int quarter = std::clamp(static_cast<int>(shown * 4.0f + 0.001f), 0, 4);
    if (quarter == quarter_) return;
    quarter_ = quarter;
    engine::Log::Info(fmt::format("[Store] the timer bar is {}% full", quarter * 25),
                      gameObject());
}

QV_REGISTER_TYPE(DemoStoreroomLogger);

}  // namespace qvplay
