/*
 * Pairs each host with its timeline module in one process-wide list, so Get can find the module of
 * whichever host is current. The host owns the module; the list holds plain pointers, which the
 * module's destructor takes out.
 */
#include "engine/timeline/TimelineModule.h"

#include <algorithm>
#include <memory>

#include "engine/core/Host.h"
#include "engine/time/Time.h"
#include "engine/timeline/PlayableDirector.h"

namespace engine {

namespace {

struct ModuleEntry {
    Host* host;
    TimelineModule* module;
};

std::vector<ModuleEntry>& Modules() {
    // Never freed, so that what a host kept in a static destroys at exit still unregisters.
    static auto* modules = new std::vector<ModuleEntry>();
    return *modules;
}

}  // namespace

TimelineModule::~TimelineModule() {
    // Without this, Get could return a dangling pointer for a later host at the same address.
    std::erase_if(Modules(), [this](const ModuleEntry& e) { return e.module == this; });
}

TimelineModule* TimelineModule::Get(bool create) {
    Host* host = Host::Current();
    if (!host) return nullptr;
    for (const ModuleEntry& e : Modules()) {
        if (e.host == host) return e.module;
    }
    if (!create) return nullptr;
    auto made = std::make_unique<TimelineModule>();
    // Taken before the move below empties made.
    TimelineModule* raw = made.get();
    Modules().push_back({host, raw});
    host->AddModule(std::move(made));
    return raw;
}

void TimelineModule::Add(PlayableDirector* director) {
    // A second Add changes nothing, so no director is ticked twice a frame.
    if (std::none_of(directors_.begin(), directors_.end(),
                     [director](const Ref<PlayableDirector>& d) { return d.get() == director; }))
        directors_.push_back(director);
}

void TimelineModule::Remove(PlayableDirector* director) {
    // Empty references are swept out too.
    std::erase_if(directors_,
                  [director](const Ref<PlayableDirector>& d) { return !d || d.get() == director; });
}

void TimelineModule::AfterUpdate() {
    const float delta = Time::deltaTime();
    // Directors enabled during the pass wait for the next frame.
    const size_t count = directors_.size();
    // Indexed because a Tick may grow or shrink the list: if one of three directors is removed,
    // the loop ends at i = 2.
    for (size_t i = 0; i < count && i < directors_.size(); ++i) {
        if (PlayableDirector* director = directors_[i].get()) director->Tick(delta);
    }
}

}  // namespace engine
