#include "qv/inventory/InvCollection.h"

#include <charconv>

#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/StateHandler.h"
#include "qv/inventory/Container.h"
#include "qv/inventory/InvInstance.h"
#include "qv/inventory/RuntimeInventory.h"

namespace QV {

namespace {
constexpr std::string_view kMaxSlots = "_MAXSLOTS_";
}

std::shared_ptr<InvCollection> InvCollection::LoadData(const std::string& text,
                                                       Container* /*container*/) {
    auto collection = std::make_shared<InvCollection>();
    if (text.empty()) return collection;
    size_t start = 0;
    while (start <= text.size()) {
        size_t bar = text.find('|', start);
        if (bar == std::string::npos) bar = text.size();
        const std::string piece = text.substr(start, bar - start);
        start = bar + 1;
        if (piece.rfind(kMaxSlots, 0) == 0) {
            const std::string_view number = std::string_view(piece).substr(kMaxSlots.size());
            int value = 0;
            auto [end, error] =
                std::from_chars(number.data(), number.data() + number.size(), value);
            if (error == std::errc() && end == number.data() + number.size()) {
                collection->maxSlots = value;
            } else {
                QVDebug::LogWarning("Cannot read the slot limit '" + piece +
                                    "' of a saved inventory.");
            }
            continue;
        }
        // An empty slot keeps its place.
        collection->invInstances.push_back(InvInstance::LoadData(piece));
    }
    return collection;
}

Container* InvCollection::GetSourceContainer() const {
    StateHandler* handler = KickStarter::stateHandler();
    if (!handler) return nullptr;
    for (Container* container : handler->Containers()) {
        if (container->invCollection.get() == this) return container;
    }
    return nullptr;
}

bool InvCollection::IsPlayerInventory() const {
    RuntimeInventory* runtime = KickStarter::runtimeInventory();
    return runtime && runtime->playerInvCollection.get() == this;
}

}  // namespace QV
