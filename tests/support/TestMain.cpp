#include <gtest/gtest.h>

#include "engine/core/ProcessState.h"

namespace {

// Every test starts as a game in a fresh process does, whatever ran before it.
class FreshProcessState : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override { engine::ProcessState::ResetForNewGame(); }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshProcessState);
    return RUN_ALL_TESTS();
}
