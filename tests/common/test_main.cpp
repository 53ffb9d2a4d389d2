#include <gtest/gtest.h>

#include <sim/sim.h>

namespace {

// Each test starts from the stand-ins' start state.
class ResetStandIns : public ::testing::EmptyTestEventListener {
    void OnTestStart(::testing::TestInfo const&) override { sim::reset(); }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetStandIns);
    return RUN_ALL_TESTS();
}
