// Every remembered component's record streams under its own class name: the reference
// serialiser reads a record by that name, so a record written under its base's name loses its
// fields there and is refused here. The walk goes over every remember component the type
// registry knows, so that a new one without a row fails until its record's name is written down.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/formats/Base64.h"
#include "engine/formats/NrbfDocument.h"
#include "qv/save/remember/Remember.h"
#include "tests/qv/save/SaveFixture.h"

namespace QV {
namespace {

struct Row {
    const char* targets;  // the components the remember component saves, as scene JSON
    const char* record;   // the streamed class name of its record
};

// By component: what it needs beside it to write a record, and the record's class name.
const std::map<std::string, Row>& Catalogue() {
    static const std::map<std::string, Row> rows = {
        {"RememberVisibility", {"", "QV.VisibilityData"}},
        {"RememberName", {"", "QV.NameData"}},
        {"RememberCollider", {"", "QV.ColliderData"}},
        {"RememberMaterial", {R"({"type": "MeshRenderer"})", "QV.MaterialData"}},
        {"RememberParticleSystem", {R"({"type": "ParticleSystem"})", "QV.ParticleSystemData"}},
        {"RememberAnimator", {R"({"type": "Animator"})", "QV.AnimatorData"}},
        {"RememberHotspot", {R"({"type": "Hotspot"})", "QV.HotspotData"}},
        {"RememberTrigger", {R"({"type": "QV_Trigger"})", "QV.TriggerData"}},
        {"RememberNPC", {R"({"type": "NPC"})", "QV.NPCData"}},
        {"RememberVariables", {R"({"type": "Variables"})", "QV.VariablesData"}},
        {"RememberConversation", {R"({"type": "Conversation"})", "QV.ConversationData"}},
        {"RememberContainer", {R"({"type": "Container"})", "QV.ContainerData"}},
        {"RememberSceneItem", {R"({"type": "SceneItem"})", "QV.SceneItemData"}},
        {"RememberActionListParameters", {R"({"type": "Cutscene"})", "QV.ActionListParamData"}},
        {"RememberSound", {R"({"type": "AudioSource"}, {"type": "Sound"})", "QV.SoundData"}},
        {"RememberTimeline", {R"({"type": "PlayableDirector"})", "QV.TimelineData"}},
        {"RememberVideoPlayer", {"", "QV.VideoPlayerData"}},
        {"RememberFootstepSounds", {"", "QV.FootstepSoundData"}},
        {"RememberMoveable", {R"({"type": "Moveable"})", "QV.MoveableData"}},
        {"RememberTrack", {R"({"type": "DragTrack_Straight"})", "QV.TrackData"}},
        {"RememberGameCamera2DDrag",
         {R"({"type": "Camera"}, {"type": "GameCamera2DDrag"})", "QV.GameCamera2DDragData"}},
        {"RememberNavMesh2D", {"", "QV.NavMesh2DData"}},
        {"RememberShapeable", {R"({"type": "Shapeable"})", "QV.ShapeableData"}},
        // The tests' own remembered component, registered by the save tests.
        {"RememberNote", {"", "QV.NoteData"}},
    };
    return rows;
}

// The class name of the root object of a record text.
std::string StreamedClass(const std::string& text) {
    auto bytes = engine::Base64::Decode(text);
    if (!bytes) return "(not Base64: " + bytes.error() + ")";
    auto document = engine::NrbfDocument::Parse(*bytes);
    if (!document) return "(not a record stream: " + document.error() + ")";
    const engine::NrbfObject* root = document->Root();
    if (!root || root->kind != engine::NrbfObject::Kind::Class) return "(no root object)";
    return document->ClassOf(*root).name;
}

class RememberRecordNames : public qvtest::SaveFixture {};

TEST_F(RememberRecordNames, EveryRememberedComponentsRecordStreamsUnderItsOwnClassName) {
    qvtest::RememberNote::RegisterType();
    std::string objects;
    for (const auto& [component, row] : Catalogue()) {
        if (!objects.empty()) objects += ",\n";
        const std::string targets = *row.targets ? std::string(row.targets) + ", " : "";
        objects += R"({"name": ")" + component + R"(", "components": [)" + targets +
                   R"({"type": ")" + component + R"(", "constantID": 500}]})";
    }
    Start("", objects);

    std::set<std::string> walked;
    for (const engine::TypeInfo* info : engine::TypeRegistry::All()) {
        // Remembering components are named Remember...; other tests add helpers of their own.
        if (!engine::TypeRegistry::IsA<Remember>(*info) || !info->name.starts_with("Remember"))
            continue;
        walked.insert(info->name);
        const auto row = Catalogue().find(info->name);
        if (row == Catalogue().end()) {
            ADD_FAILURE() << info->name << " has no row: write down its record's class name";
            continue;
        }
        engine::GameObject* object = engine::GameObject::Find(info->name);
        ASSERT_NE(object, nullptr) << info->name;
        Remember* remember = object->GetComponent<Remember>();
        ASSERT_NE(remember, nullptr) << info->name;
        const std::string text = remember->SaveData();
        ASSERT_FALSE(text.empty()) << info->name << " wrote no record: give its row the target";
        EXPECT_EQ(StreamedClass(text), row->second.record) << info->name;
    }
    for (const auto& [component, row] : Catalogue()) {
        EXPECT_TRUE(walked.count(component))
            << component << " is not a registered remember component";
    }
}

}  // namespace
}  // namespace QV
