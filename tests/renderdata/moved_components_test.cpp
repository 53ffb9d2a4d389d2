/*
 * Tests MarkupUtils::getMovedComponents, which compares original and current transforms and puts
 * the ids of nodes whose transform differs into a set. A Scene links nodes to transforms through
 * the topology and holds both transform tables in the resources, equal at first. The tests change
 * table entries, make the call and check the set, covering the tolerance, the mapping from
 * transforms to nodes, sets that already hold ids, and missing data.
 */
#include <cmath>
#include <limits>
#include <ostream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <qrxglutils/MarkupUtils.h>
#include <qrxsg/SCSceneRes.h>
#include <qrxsg/SCSceneTopo.h>
#include <sim/scene.h>

namespace {

using qrxglutils::MarkupUtils;

// Scene data whose node i uses transform `transformOf[i]`; every transform starts the same in
// both tables.
struct Scene {
    explicit Scene(std::vector<int> const& transformOf, int transforms) {
        topology->resize(static_cast<unsigned>(transformOf.size()));
        for (std::size_t node = 0; node < transformOf.size(); ++node)
            topology->nodeTransforms.setValue(static_cast<int>(node), transformOf[node]);
        resources->resize(static_cast<unsigned>(transforms));
        for (int t = 0; t < transforms; ++t) {
            auto transform = sim::translation(float(t), 2.0f, -3.0f);
            resources->originalTransforms.setValue(t, transform);
            resources->currentTransforms.setValue(t, transform);
        }
    }
    // Moves element `element` of current transform `t` by `delta`.
    void shift(int t, int element, float delta) {
        // Only the current table changes, so the original keeps the value to compare with.
        // Repeated shifts add up.
        qrxsg::Transform transform = resources->currentTransforms.getValue(t);
        transform[element] += delta;
        resources->currentTransforms.setValue(t, transform);
    }

    std::shared_ptr<qrxsg::SCSceneTopo> topology = std::make_shared<qrxsg::SCSceneTopo>();
    std::shared_ptr<qrxsg::SCSceneRes> resources = std::make_shared<qrxsg::SCSceneRes>();
};

// `original` and `current` replace one element of a transform in the two tables; the others stay
// equal, so that element alone decides `moved`.
struct ToleranceCase {
    std::string name;
    int element;
    float original;
    float current;
    bool moved;
};

void PrintTo(ToleranceCase const& c, std::ostream* os) {
    *os << c.name;
}

class MovedComponentsTolerance : public ::testing::TestWithParam<ToleranceCase> {};

TEST_P(MovedComponentsTolerance, ComparesEveryElementWithinOneThousandth) {
    ToleranceCase const& c = GetParam();
    // Node 0 keeps equal transforms and must never appear; node 1 uses the transform under test.
    Scene scene({0, 1}, 2);
    qrxsg::Transform original = scene.resources->originalTransforms.getValue(1);
    qrxsg::Transform current = original;
    original[c.element] = c.original;
    current[c.element] = c.current;
    scene.resources->originalTransforms.setValue(1, original);
    scene.resources->currentTransforms.setValue(1, current);

    std::set<int> moved;
    MarkupUtils::getMovedComponents(scene.resources, scene.topology, moved);
    EXPECT_EQ(moved, c.moved ? std::set<int>{1} : std::set<int>{});
}

// The limit itself does not count as moved: a difference of 0.001 is tolerated, 0.0011 is not.
// With NotANumber each ordered comparison is false, so a plain `difference > tolerance` would miss
// it, yet it must count as moved.
INSTANTIATE_TEST_SUITE_P(
    Cases, MovedComponentsTolerance,
    ::testing::Values(ToleranceCase{"Identical", 5, 1.0f, 1.0f, false},
                      ToleranceCase{"SlightlyOffInRotation", 5, 1.0f, 1.0005f, false},
                      ToleranceCase{"SlightlyOffInTranslation", 12, 10.0f, 9.9995f, false},
                      ToleranceCase{"ExactlyTheTolerance", 13, 0.0f, 0.001f, false},
                      ToleranceCase{"JustBeyondTheTolerance", 13, 0.0f, 0.0011f, true},
                      ToleranceCase{"MovedInTranslation", 14, -3.0f, 4.0f, true},
                      ToleranceCase{"LastElement", 15, 1.0f, 1.01f, true},
                      ToleranceCase{"NotANumber", 0, 1.0f, std::numeric_limits<float>::quiet_NaN(),
                                    true}),
    [](::testing::TestParamInfo<ToleranceCase> const& c) { return c.param.name; });

TEST(MovedComponents, CollectsNodeIdsNotTransformIds) {
    // Nodes 1 and 3 share transform 2; node 2 uses transform 0.
    Scene scene({1, 2, 0, 2}, 3);
    // Transform 2 belongs to nodes 1 and 3; collecting transform numbers by mistake would give
    // {2}.
    scene.shift(2, 12, 0.5f);
    std::set<int> moved;
    MarkupUtils::getMovedComponents(scene.resources, scene.topology, moved);
    // The extra parentheses keep the macro from splitting its arguments at the comma in the
    // braces.
    EXPECT_EQ(moved, (std::set<int>{1, 3}));
}

TEST(MovedComponents, AddsToTheSetWithoutClearingIt) {
    Scene scene({0, 1, 2}, 3);
    scene.shift(1, 0, 1.0f);
    // Node 1 is in the set already and is found again; 40 is no node of this scene and must
    // survive.
    std::set<int> moved{1, 40};
    MarkupUtils::getMovedComponents(scene.resources, scene.topology, moved);
    EXPECT_EQ(moved, (std::set<int>{1, 40}));
}

TEST(MovedComponents, MissingDataLeavesTheSetUnchanged) {
    Scene scene({0, 1}, 2);
    // Gives node 0 a real difference, so an unchanged set comes from the missing data and not from
    // equal transforms.
    scene.shift(0, 0, 1.0f);
    std::set<int> const before{7};
    struct Case {
        const char* name;
        std::shared_ptr<qrxsg::SCSceneRes> resources;
        std::shared_ptr<qrxsg::SCSceneTopo> topology;
    };
    for (Case const& c :
         {Case{"no resources", nullptr, scene.topology},
          Case{"no topology", scene.resources, nullptr},
          Case{"empty topology", scene.resources, std::make_shared<qrxsg::SCSceneTopo>()}}) {
        SCOPED_TRACE(c.name);
        std::set<int> moved = before;
        MarkupUtils::getMovedComponents(c.resources, c.topology, moved);
        EXPECT_EQ(moved, before);
    }
}

TEST(MovedComponents, AssignmentsOnlyReturnTheObject) {
    MarkupUtils a;
    MarkupUtils b;
    EXPECT_EQ(&(a = b), &a);
    EXPECT_EQ(&(a = MarkupUtils()), &a);
}

}  // namespace
