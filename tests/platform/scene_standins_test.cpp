/*
 * Checks how an id-indexed table treats ids out of range, and the order and matrices of a
 * depth-first scene walk. Recorder is the walk's visitor: it turns each call into a signed number
 * and an x translation, so that a whole walk compares with one list.
 */
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <qrxsg/Container.h>
#include <qrxsg/Transform.h>
#include <sim/scene.h>

namespace {

TEST(SceneTable, IdsOutsideTheTableReadDefaultsAndWriteNothing) {
    qrxsg::Container<int, std::vector<int>> table(2);
    EXPECT_TRUE(table.setValue(1, {4, 5}));
    // One id below the table, the first past its two entries, and one so large that growing to
    // hold it would show.
    for (int id : {-1, 2, 1 << 30}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(table.setValue(id, {9}));
        EXPECT_TRUE(table.getValue(id).empty());
    }
    EXPECT_EQ(table.size(), 2u);
    EXPECT_EQ(table.getValue(1), (std::vector<int>{4, 5}));
}

// Records the driver's calls.
struct Recorder : qrxsgutils::Traverser {
    explicit Recorder(bool world) : world_(world) {}
    using qrxsgutils::Traverser::post;
    using qrxsgutils::Traverser::pre;
    void pre(int const& node, qrxmath::Tuple<float, 16> const& m) override {
        calls.push_back({node + 1, m[12]});
    }
    // Ids start at 0, so one is added before the sign; otherwise entering and leaving the root
    // would look the same.
    void post(int const& node, qrxmath::Tuple<float, 16> const& m) override {
        calls.push_back({-(node + 1), m[12]});
    }
    bool useWorldTransf() override { return world_; }

    bool world_;
    // +(id + 1) for pre, -(id + 1) for post, with the matrix's x translation.
    std::vector<std::pair<int, float>> calls;
};

TEST(SceneWalk, VisitsDepthFirstWithTheMatricesAsked) {
    sim::SceneTree tree;
    int root = tree.addNode(-1, sim::translation(1, 0, 0));
    int a = tree.addNode(root, sim::translation(2, 0, 0));
    tree.addNode(a, sim::translation(4, 0, 0));
    tree.addNode(root, sim::translation(8, 0, 0));

    Recorder world(true);
    sim::traverse(tree, world);
    // World translations add up along the path: 1, 1 + 2 = 3, 3 + 4 = 7, and 1 + 8 = 9 for the
    // root's second child.
    EXPECT_EQ(world.calls,
              (std::vector<std::pair<int, float>>{
                  {1, 1}, {2, 3}, {3, 7}, {-3, 7}, {-2, 3}, {4, 9}, {-4, 9}, {-1, 1}}));

    Recorder local(false);
    sim::traverse(tree, local, a);
    // Local matrices are each node's own, 2 and 4, with nothing added from the parents.
    EXPECT_EQ(local.calls, (std::vector<std::pair<int, float>>{{2, 2}, {3, 4}, {-3, 4}, {-2, 2}}));

    Recorder none(true);
    // The four nodes have the ids 0 to 3, so 4 names no start node and nothing is visited.
    sim::traverse(tree, none, 4);
    EXPECT_TRUE(none.calls.empty());
}

}  // namespace
