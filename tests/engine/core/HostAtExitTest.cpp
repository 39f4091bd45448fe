#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2DWorld.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Physics3DWorld.h"
#include "engine/timeline/TimelineModule.h"
#include "tests/support/TestGame.h"

namespace engine {
namespace {

// A host kept in a static (as the fuzz targets keep theirs) is destroyed at exit after the
// process-wide lists that its components and modules were first added to, since those were
// made later; destroying them still takes them off those lists. Under the address sanitizer
// a list freed first is a use after free; the child starts afresh (threadsafe style) so that
// none of the lists exists before its host does.
TEST(HostAtExit, AHostKeptInAStaticGoesAfterTheListsItsPartsAreOn) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            static std::optional<qvtest::TestGame> kept;
            kept.emplace();
            Host& host = kept->host();
            GameObject* object = host.CreateGameObject("Parts");
            object->AddComponent<AudioListener>();
            object->AddComponent<AudioSource>();
            object->AddComponent<NavMeshSurface>();
            object->AddComponent<BoxCollider>();
            object->AddComponent<CircleCollider2D>();
            Physics2DWorld::Get(true);
            Physics3DWorld::Get(true);
            TimelineModule::Get(true);
            kept->Step();
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace engine
