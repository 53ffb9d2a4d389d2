/*
 * Tests how RuntimeTransformBBoxUpdater rewrites item matrices and empties bounding boxes while a
 * scene tree is walked. The fixture builds a tree, three item groups and a box table, and keeps a
 * snapshot of the items. A test fills the set of moved nodes, drives the updater through a whole
 * traversal or by single pre and post calls, and compares the result with the starting data. In
 * one fresh walk, moved nodes and those below them get new matrices, and the ancestors of the
 * topmost moved nodes lose their boxes.
 */
#include <initializer_list>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <qrxglutils/RuntimeTransformBBoxUpdater.h>
#include <qrxsg/Transform.h>
#include <sim/scene.h>

namespace {

using qrxglutils::RuntimeTransformBBoxUpdater;
using qrxsg::SCSceneRT;
using Matrix = qrxmath::Tuple<float, 16>;

// Flag bits that the scene holds before the update; the updater must keep them.
constexpr unsigned char kOtherFlags = 0x84;

// The tree
//   R(0) ── A(1) ── M(2) ── C(3)
//       │       └── S(4)
//       └── B(5) ── N(6)
// with items in all three groups (two face items per node), box indices that differ from the
// node ids, and a valid box for every node.
class Updater : public ::testing::Test {
  protected:
    enum Node { R, A, M, C, S, B, N, kNodes };

    Updater() {
        // Each parent comes before its children in the enum, so it is already in the tree when a
        // child is added. The translations, 1 for R up to 7 for N, differ from node to node.
        int const parents[kNodes] = {-1, R, A, M, A, R, B};
        for (int node = 0; node < kNodes; ++node)
            tree.addNode(parents[node], sim::translation(float(node + 1), 0, 0));

        topology->resize(kNodes);
        // Indices 13 down to 7 serve R to N. The spare half, 0 to 6, belongs to no node, which
        // lets a test watch whether a missing entry is taken for box 0.
        boxes.resize(2 * kNodes);
        for (int node = 0; node < kNodes; ++node) {
            topology->nodeBoxes.setValue(node, boxIndex(node));
            boxes.setValue(boxIndex(node), validBox(node));
        }

        runtime->resize(kNodes);
        // `item` keeps counting across the groups, so each item has its own geometry number: 100
        // to 113 for faces, 114 to 120 for edges, 121 to 127 for points. A mix-up between items or
        // groups then shows.
        int item = 0;
        for (SCSceneRT::ItemGroup* group : groups()) {
            int perNode = group == &runtime->faces ? 2 : 1;
            group->items.resize(kNodes * perNode);
            group->itemFlags.resize(kNodes * perNode);
            for (int node = 0; node < kNodes; ++node) {
                std::vector<int> ids;
                for (int k = 0; k < perNode; ++k, ++item) {
                    // ids.size() equals k here, so node 2 gets face items 4 and 5, listed as {5,
                    // 4}, and the single edge item 2.
                    int id = static_cast<int>(ids.size()) + node * perNode;
                    ids.push_back(id);
                    group->items.setValue(id, SCSceneRT::Item(Matrix{}, 100 + item));
                    group->itemFlags.setValue(id, kOtherFlags);
                }
                // Lists in reverse, so list order and id order differ.
                group->nodeItems.setValue(node, std::vector<int>(ids.rbegin(), ids.rend()));
            }
        }
        initialItems = snapshot();
    }

    static int boxIndex(int node) { return 2 * kNodes - 1 - node; }
    static qrxsg::BBox validBox(int node) { return qrxsg::BBox(0, 0, 0, float(node + 1), 1, 1); }

    std::vector<SCSceneRT::ItemGroup*> groups() {
        return {&runtime->faces, &runtime->edges, &runtime->points};
    }

    struct ItemState {
        Matrix matrix;
        int geometry;
        unsigned char flags;
    };
    // Every item of every node, by group and node.
    std::vector<std::vector<std::vector<ItemState>>> snapshot() {
        std::vector<std::vector<std::vector<ItemState>>> all;
        for (SCSceneRT::ItemGroup* group : groups()) {
            all.emplace_back();
            for (int node = 0; node < kNodes; ++node) {
                all.back().emplace_back();
                // Follows the list order, so position i here matches ids[i] in restoreItems as
                // long as the node lists stay as they were.
                for (int id : group->nodeItems.getValue(node)) {
                    SCSceneRT::Item const& record = group->items.getValue(id);
                    all.back().back().push_back(
                        {record.first, record.second, group->itemFlags.getValue(id)});
                }
            }
        }
        return all;
    }

    // Whether each item of `node` in `group` holds the node's world matrix and the changed
    // flag, with its geometry and other flags as before.
    bool rewritten(int group, int node) {
        // Copied, not bound by reference: snapshot() returns a temporary whose nested vectors are
        // gone at the end of this statement.
        auto now = snapshot()[group][node];
        auto const& before = initialItems[group][node];
        for (std::size_t i = 0; i < now.size(); ++i) {
            if (now[i].matrix != tree.world(node) || now[i].geometry != before[i].geometry ||
                now[i].flags != (before[i].flags | SCSceneRT::kMatrixChanged))
                return false;
        }
        // Without this a node with no items would pass, since the loop would have nothing to
        // check.
        return !now.empty();
    }
    // Compares flags too, so a rewrite that happens to store the same matrix still fails through
    // the changed flag. An empty list passes.
    bool untouched(int group, int node) {
        auto now = snapshot()[group][node];
        auto const& before = initialItems[group][node];
        for (std::size_t i = 0; i < now.size(); ++i) {
            if (now[i].matrix != before[i].matrix || now[i].geometry != before[i].geometry ||
                now[i].flags != before[i].flags)
                return false;
        }
        return true;
    }

    // The nodes whose items the update rewrote (in every group) and left alone (in every
    // group); a node in neither list fails both.
    void expectRewritten(std::set<int> const& nodes) {
        for (int node = 0; node < kNodes; ++node) {
            SCOPED_TRACE(::testing::Message() << "node " << node);
            for (int group = 0; group < 3; ++group) {
                SCOPED_TRACE(::testing::Message() << "group " << group);
                if (nodes.count(node))
                    EXPECT_TRUE(rewritten(group, node));
                else
                    EXPECT_TRUE(untouched(group, node));
            }
        }
    }
    void expectBoxesReset(std::set<int> const& nodes) {
        for (int node = 0; node < kNodes; ++node) {
            SCOPED_TRACE(::testing::Message() << "node " << node);
            // Looked up with the fixture's own mapping, not through topology->nodeBoxes, so a test
            // may alter that table and still see which box was hit.
            qrxsg::BBox const& box = boxes.getValue(boxIndex(node));
            if (nodes.count(node)) {
                EXPECT_TRUE(box.empty());
                EXPECT_EQ(box.valid, 0);
            } else {
                EXPECT_EQ(box, validBox(node));
            }
        }
    }
    void restoreItems() {
        for (int group = 0; group < 3; ++group) {
            for (int node = 0; node < kNodes; ++node) {
                auto const& ids = groups()[group]->nodeItems.getValue(node);
                for (std::size_t i = 0; i < ids.size(); ++i) {
                    ItemState const& state = initialItems[group][node][i];
                    groups()[group]->items.setValue(ids[i], {state.matrix, state.geometry});
                    groups()[group]->itemFlags.setValue(ids[i], state.flags);
                }
            }
        }
    }
    void refillBoxes() {
        for (int node = 0; node < kNodes; ++node)
            boxes.setValue(boxIndex(node), validBox(node));
    }

    void run(RuntimeTransformBBoxUpdater& updater) { sim::traverse(tree, updater); }
    // Drives `updater` by hand: pre, or post, for each node in turn, with its world matrix.
    void enter(RuntimeTransformBBoxUpdater& updater, std::initializer_list<int> nodes) {
        for (int node : nodes)
            updater.pre(node, tree.world(node));
    }
    void leave(RuntimeTransformBBoxUpdater& updater, std::initializer_list<int> nodes) {
        for (int node : nodes)
            updater.post(node, tree.world(node));
    }
    // Uses a new updater per call, so nothing carries over between walks; tests of carried state
    // build their own and pass it to the other overload.
    void run() {
        RuntimeTransformBBoxUpdater updater(moved, runtime, topology, boxes);
        run(updater);
    }

    sim::SceneTree tree;
    std::shared_ptr<qrxsg::SCSceneTopo> topology = std::make_shared<qrxsg::SCSceneTopo>();
    std::shared_ptr<SCSceneRT> runtime = std::make_shared<SCSceneRT>();
    qrxsg::Container<int, qrxsg::BBox> boxes;
    std::set<int> moved;
    std::vector<std::vector<std::vector<ItemState>>> initialItems;
};

TEST_F(Updater, AsksForWorldMatrices) {
    RuntimeTransformBBoxUpdater updater(moved, runtime, topology, boxes);
    EXPECT_TRUE(updater.useWorldTransf());
}

// One walk: `moved` goes in; `rewritten` and `reset` are the full sets of nodes expected to
// change. With M(2) moved, M and C(3) are rewritten and R(0) and A(1) lose their boxes.
struct WalkCase {
    const char* name;
    std::set<int> moved;
    std::set<int> rewritten;
    std::set<int> reset;
};

void PrintTo(WalkCase const& c, std::ostream* os) {
    *os << c.name;
}

class UpdaterWalk : public Updater, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(UpdaterWalk, RewritesTheMovedSubtreesAndResetsTheBoxesAboveThem) {
    moved = GetParam().moved;
    run();
    expectRewritten(GetParam().rewritten);
    expectBoxesReset(GetParam().reset);
}

// Nodes: R(0) A(1) M(2) C(3) S(4) B(5) N(6); S is M's sibling after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, UpdaterWalk,
    ::testing::Values(WalkCase{"NothingMoved", {}, {}, {}},
                      WalkCase{"MovedNodeBelowTwoAncestors", {2}, {2, 3}, {0, 1}},
                      WalkCase{"MovedRoot", {0}, {0, 1, 2, 3, 4, 5, 6}, {}},
                      WalkCase{"TwoSubtreesShareTheRoot", {2, 6}, {2, 3, 6}, {0, 1, 5}},
                      WalkCase{"MovedBelowMoved", {2, 3}, {2, 3}, {0, 1}},
                      WalkCase{"MovedLeaf", {4}, {4}, {0, 1}},
                      WalkCase{"IdThatNoNodeHas", {99}, {}, {}}),
    [](::testing::TestParamInfo<WalkCase> const& c) { return std::string(c.param.name); });

TEST_F(Updater, NodeBeyondOneGroupsTableIsSkippedInThatGroupAlone) {
    runtime->edges.nodeItems.resize(C);  // holds R, A and M only
    moved = {M};
    run();
    // C lies below the moved M, yet the edge table ends before it; faces (0) and points (2) must
    // still be rewritten.
    EXPECT_TRUE(rewritten(0, C));
    EXPECT_TRUE(untouched(1, C));
    EXPECT_TRUE(rewritten(2, C));
    EXPECT_TRUE(rewritten(1, M));
    expectBoxesReset({R, A});
}

TEST_F(Updater, WithoutRuntimeSceneStillResetsTheBoxes) {
    moved = {M};
    RuntimeTransformBBoxUpdater updater(moved, nullptr, topology, boxes);
    run(updater);
    expectRewritten({});
    expectBoxesReset({R, A});
}

TEST_F(Updater, WithoutTopologyResetsNoBox) {
    moved = {M};
    RuntimeTransformBBoxUpdater updater(moved, runtime, nullptr, boxes);
    run(updater);
    expectRewritten({M, C});
    expectBoxesReset({});
}

TEST_F(Updater, TakesTheTopologysTableAndTheCallersSetByReference) {
    RuntimeTransformBBoxUpdater updater(moved, runtime, topology, boxes);
    // A count of 1 shows that the updater takes no share in owning the topology, so the caller
    // must keep it alive; the runtime scene gains a second owner.
    EXPECT_EQ(topology.use_count(), 1);
    EXPECT_EQ(runtime.use_count(), 2);
    // Both changes come after construction and must still take effect. A's entry now names S's
    // box, index 9, so that box is emptied and A's own, 12, stays valid.
    moved.insert(M);
    topology->nodeBoxes.setValue(A, boxIndex(S));
    run(updater);
    expectRewritten({M, C});
    expectBoxesReset({R, S});
}

TEST_F(Updater, AncestorWithoutABoxEntryHasNoBoxReset) {
    topology->nodeBoxes.resize(A);  // holds R only
    // Filling this box, which no node uses, shows that the missing entry for A is not read as
    // index 0.
    boxes.setValue(0, validBox(0));
    moved = {M};
    run();
    expectBoxesReset({R});
    EXPECT_EQ(boxes.getValue(0), validBox(0));
}

TEST_F(Updater, SecondTraversalAddsToTheFirstsAncestors) {
    moved = {M};
    RuntimeTransformBBoxUpdater updater(moved, runtime, topology, boxes);
    run(updater);
    // With the boxes valid again, an empty box for A can only come from the ancestors kept from
    // the first walk, since N lies below B and R.
    refillBoxes();
    moved = {N};
    run(updater);
    expectBoxesReset({R, A, B});
}

TEST_F(Updater, SecondTraversalStartsInsideAfterAMovedRoot) {
    moved = {R};
    RuntimeTransformBBoxUpdater updater(moved, runtime, topology, boxes);
    run(updater);
    // Puts the items back so that the rewrites checked below come from the second walk alone.
    restoreItems();
    // The root's flag stays on after its post, so the next walk counts every node as inside.
    moved.clear();
    run(updater);
    expectRewritten({R, A, M, C, S, B, N});
    expectBoxesReset({});
}

TEST_F(Updater, CopyHasItsOwnTraversalStateAndSharesTheRest) {
    moved = {M, N};
    RuntimeTransformBBoxUpdater original(moved, runtime, topology, boxes);
    // Stops at M with R and A collected, so the copy is made in the middle of a moved subtree.
    enter(original, {R, A, M});

    RuntimeTransformBBoxUpdater copy(original);
    EXPECT_EQ(runtime.use_count(), 3);

    // The original leaves M and walks on to N, collecting B.
    leave(original, {M, A});
    enter(original, {B, N});
    leave(original, {N, B, R});
    expectRewritten({M, N});
    expectBoxesReset({R, A, B});

    // The copy still stands at M, inside, with the ancestors collected up to then.
    refillBoxes();
    // The original never entered C, so its rewrite is the copy's work. S, entered after M is left,
    // must stay untouched, and B stays valid because the copy never collected it.
    enter(copy, {C});
    leave(copy, {C, M});
    enter(copy, {S});
    leave(copy, {S, A, R});
    expectRewritten({M, C, N});
    expectBoxesReset({R, A});
}

TEST_F(Updater, ReleasesTheRuntimeSceneAndTouchesNoDataWhenDestroyed) {
    moved = {M};
    {
        RuntimeTransformBBoxUpdater updater(moved, runtime, topology, boxes);
        // Two ancestors are entered but the walk is never finished, so nothing collected may be
        // applied on destruction.
        enter(updater, {R, A});
        EXPECT_EQ(runtime.use_count(), 2);
    }
    EXPECT_EQ(runtime.use_count(), 1);
    expectBoxesReset({});
}

TEST_F(Updater, KitComponentsUnmatchedPostsAndUnknownIdsAreHarmless) {
    moved = {-1, M};
    RuntimeTransformBBoxUpdater updater(moved, runtime, topology, boxes);
    HPS::Component component(L"part", 1);
    updater.pre(component);
    updater.post(component);
    updater.post(R, tree.world(R));  // no pre before it
    expectRewritten({});

    // A moved root with an id that no table holds, and M below it.
    updater.pre(-1, tree.world(R));
    // Being inside the moved -1, M has no unmoved ancestor to collect, so no box is reset; C is
    // not entered and keeps its items.
    updater.pre(M, tree.world(M));
    updater.post(M, tree.world(M));
    updater.post(-1, tree.world(R));
    expectRewritten({M});
    expectBoxesReset({});
}

}  // namespace
