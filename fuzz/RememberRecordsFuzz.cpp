// libFuzzer target for the texts inside remembered-object records: animator values and states,
// a track's snap-point states, a hotspot's button states, footstep clip lists, blend-shape keys,
// conversation option lists and the older container lists. The first byte picks the record;
// the rest, split at newlines, fills its text fields, and the record is loaded by a component
// whose target has a few entries for the pieces to land on. The raw input is loaded too, as a
// record text that mostly does not decode. Anything read is applied or skipped, never a crash.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "fuzz/FuzzGameFolder.h"
#include "qv/characters/FootstepSounds.h"
#include "qv/control/Hotspot.h"
#include "qv/inventory/Container.h"
#include "qv/save/Serializer.h"
#include "qv/save/remember/AnimatorData.h"
#include "qv/save/remember/ContainerData.h"
#include "qv/save/remember/ConversationData.h"
#include "qv/save/remember/FootstepSoundData.h"
#include "qv/save/remember/HotspotData.h"
#include "qv/save/remember/RememberAnimator.h"
#include "qv/save/remember/RememberContainer.h"
#include "qv/save/remember/RememberConversation.h"
#include "qv/save/remember/RememberFootstepSounds.h"
#include "qv/save/remember/RememberHotspot.h"
#include "qv/save/remember/RememberShapeable.h"
#include "qv/save/remember/RememberTrack.h"
#include "qv/save/remember/ShapeableData.h"
#include "qv/save/remember/TrackData.h"
#include "qv/sceneobjects/DragTrack_Straight.h"
#include "qv/sceneobjects/Shapeable.h"
#include "qv/speech/Conversation.h"

namespace {

// The pieces of the input between newlines; missing ones are empty.
struct Pieces {
    std::vector<std::string> parts;
    // Cuts at each newline and keeps at most six pieces, so whatever follows the sixth newline is
    // dropped. For example "a\n\nb" gives "a", an empty piece and "b", then three more empty ones
    // from the resize.
    explicit Pieces(std::string_view text) {
        size_t start = 0;
        while (parts.size() < 6) {
            const size_t end = text.find('\n', start);
            // A text ending in a newline leaves start equal to the text's size. That is still a
            // valid position for substr, so the last piece comes out empty and the loop ends.
            parts.emplace_back(text.substr(start, end == std::string_view::npos ? text.size() - start
                                                                                  : end - start));
            if (end == std::string_view::npos) break;
            start = end + 1;
        }
        // The padding lets LoadRecord index the pieces without checking how many the input held.
        parts.resize(6);
    }
    // Unchecked, so the index must stay below 6; LoadRecord goes no higher than 4.
    const std::string& operator[](size_t i) const { return parts[i]; }
};

// One object per remembered kind, each with a target to apply records to.
struct Targets {
    // Plain pointers to components on the host's objects. Nothing here deletes them, so they are
    // usable only while the host lives.
    QV::RememberAnimator* animator = nullptr;
    QV::RememberTrack* track = nullptr;
    QV::RememberHotspot* hotspot = nullptr;
    QV::RememberFootstepSounds* footsteps = nullptr;
    QV::RememberShapeable* shapeable = nullptr;
    QV::RememberConversation* conversation = nullptr;
    QV::RememberContainer* container = nullptr;

    explicit Targets(engine::Host& host) {
        animator = Make<QV::RememberAnimator>(host, "Animated");
        auto* animated = animator->gameObject()->AddComponent<engine::Animator>();
        using Type = engine::AnimatorControllerParameterType;
        // One parameter of each of four types, under short names an input can hit easily.
        animated->parameters = {
            {"F", Type::Float}, {"I", Type::Int}, {"B", Type::Bool}, {"T", Type::Trigger}};

        track = Make<QV::RememberTrack>(host, "Track");
        auto* rail = track->gameObject()->AddComponent<QV::DragTrack_Straight>();
        rail->generateColliders = false;
        for (int id = 0; id < 3; ++id) {
            rail->allTrackSnapData.emplace_back();
            // The IDs are 0, 2 and 4, so an ID differs from its list position after the first
            // entry, and 1 or 3 names no snap point.
            rail->allTrackSnapData.back().id = id * 2;
        }

        hotspot = Make<QV::RememberHotspot>(host, "Hotspot");
        auto* spot = hotspot->gameObject()->AddComponent<QV::Hotspot>();
        spot->provideLookInteraction = spot->provideUseInteraction = true;
        spot->provideInvInteraction = true;
        // Two use buttons and one inventory button, so the state text can hold more or fewer
        // entries than there are buttons.
        spot->useButtons.resize(2);
        spot->invButtons.resize(1);

        footsteps = Make<QV::RememberFootstepSounds>(host, "Walker");
        footsteps->gameObject()->AddComponent<QV::FootstepSounds>();

        shapeable = Make<QV::RememberShapeable>(host, "Face");
        // The face has its renderer, which is still registered when the host goes at exit.
        shapeable->gameObject()->AddComponent<engine::SkinnedMeshRenderer>();
        auto* face = shapeable->gameObject()->AddComponent<QV::Shapeable>();
        for (int g = 0; g < 2; ++g) {
            QV::ShapeGroup group;
            group.ID = g;
            for (int k = 0; k < 2; ++k) {
                QV::ShapeKey key;
                key.ID = k;
                // Key IDs 0 and 1 repeat in both groups, but each key drives its own blend shape:
                // group 1, key 0 gets index 1 * 2 + 0 = 2.
                key.blendshapes.emplace_back(g * 2 + k, 100.0f);
                group.shapeKeys.push_back(key);
            }
            face->shapeGroups.push_back(group);
        }

        conversation = Make<QV::RememberConversation>(host, "Talk");
        auto* talk = conversation->gameObject()->AddComponent<QV::Conversation>();
        // Option IDs run from 1 to 3, one above their list positions.
        for (int i = 0; i < 3; ++i) talk->options.emplace_back(i + 1, "Option", true);

        container = Make<QV::RememberContainer>(host, "Chest");
        container->gameObject()->AddComponent<QV::Container>();
    }

    // Returns the remembering component; the constructor then adds the component it acts on to the
    // same object.
    template <class T>
    static T* Make(engine::Host& host, const char* name) {
        return host.CreateGameObject(name)->AddComponent<T>();
    }
};

// Serializing a filled record, rather than passing the input directly, puts the arbitrary text
// inside well-formed fields, so it gets to the parsing of each field. The parameter is not const
// because the object ID is written into it.
template <class D>
std::string Record(D& data) {
    data.objectID = 1;
    return QV::Serializer::SaveScriptData(data);
}

void LoadRecord(Targets& targets, std::uint8_t kind, const Pieces& p) {
    // The remainder picks the record for any byte value: 9 gives 2, a hotspot, and 255 gives 3,
    // footsteps. Only a remainder of 6 gets to the default case, the container. Pieces a case does
    // not use are ignored.
    switch (kind % 7) {
        case 0: {
            QV::AnimatorData data;
            data.controllerID = p[0];
            data.parameterData = p[1];
            data.layerWeightData = p[2];
            data.stateData = p[3];
            targets.animator->LoadData(Record(data));
            break;
        }
        case 1: {
            QV::TrackData data;
            data.enabledStates = p[0];
            targets.track->LoadData(Record(data));
            break;
        }
        case 2: {
            QV::HotspotData data;
            // Fixed rather than taken from the input, so the pieces vary only the button states
            // and the name.
            data.isOn = true;
            data.buttonStates = p[0];
            data.hotspotName = p[1];
            targets.hotspot->LoadData(Record(data));
            break;
        }
        case 3: {
            QV::FootstepSoundData data;
            data.walkSounds = p[0];
            data.runSounds = p[1];
            targets.footsteps->LoadData(Record(data));
            break;
        }
        case 4: {
            QV::ShapeableData data;
            data._activeKeyIDs = p[0];
            data._values = p[1];
            targets.shapeable->LoadData(Record(data));
            break;
        }
        case 5: {
            // Uses five pieces, the most of any case. The input byte 5 followed by "a\nb" sets the
            // option states to "a", the locks to "b" and leaves the rest empty.
            QV::ConversationData data;
            data._optionStates = p[0];
            data._optionLocks = p[1];
            data._optionChosens = p[2];
            data._optionLabels = p[3];
            data._optionLineIDs = p[4];
            targets.conversation->LoadData(Record(data));
            break;
        }
        default: {
            QV::ContainerData data;
            data._linkedIDs = p[0];
            data._counts = p[1];
            data._IDs = p[2];
            targets.container->LoadData(Record(data));
            break;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built on the first call and kept for the run. The folder must come first, since the targets
    // are made in its host. The targets are not reset between inputs, so each record lands on the
    // state the earlier ones left.
    static fuzzing::FuzzGameFolder game;
    static Targets targets(game.host());
    // Without this, data[0] would read past the input and size - 1 would wrap around to a huge
    // length.
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    LoadRecord(targets, data[0], Pieces(text));
    // The same bytes after the selector, newlines included, now go in as the whole record text,
    // whichever kind the first byte chose.
    const std::string raw(text);
    targets.animator->LoadData(raw);
    targets.track->LoadData(raw);
    targets.conversation->LoadData(raw);
    targets.container->LoadData(raw);
    return 0;
}
