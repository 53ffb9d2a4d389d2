// The updater over a generated tree against a bare traversal that only keeps the path stack,
// and the moved-component query, per node.
//
//   bench_drawdatatools [--nodes=N] [benchmark options]   (N defaults to 1,000,000)
//
// Each benchmark runs at N / 10 and N nodes, so per-node figures that stay flat show time and
// memory growing linearly with the tree.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <new>
#include <set>
#include <string>
#include <vector>

#include <malloc.h>

#include <benchmark/benchmark.h>

#include <qrxglutils/MarkupUtils.h>
#include <qrxglutils/RuntimeTransformBBoxUpdater.h>
#include <qrxsg/SCSceneRes.h>
#include <qrxsg/Transform.h>
#include <sim/scene.h>

// Counts the heap bytes in use, to see what the updater keeps.
namespace {
// Running total of heap bytes held through the operators below. Plain new[] and delete[] end up
// here too, because their standard versions forward to these.
std::size_t heapBytes = 0;
}  // namespace

__attribute__((noinline)) void* operator new(std::size_t size) {
    // malloc may answer null for a size of 0, which would look like exhausted memory here, so at
    // least one byte is asked for.
    void* p = std::malloc(size ? size : 1);
    if (!p)
        throw std::bad_alloc();
    // Counts the block's usable size, which can exceed the size asked for. Delete subtracts the
    // same measure, so a block that is freed cancels out exactly.
    heapBytes += malloc_usable_size(p);
    return p;
}
__attribute__((noinline)) void operator delete(void* p) noexcept {
    if (p)
        heapBytes -= malloc_usable_size(p);
    std::free(p);
}
// The size passed in is ignored: the subtraction must use the usable size that new added.
__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept {
    operator delete(p);
}

namespace {

using Clock = std::chrono::steady_clock;
using Matrix = qrxmath::Tuple<float, 16>;

constexpr int kFanout = 8;

// A pre-order tree with `kFanout` children a node, about 1% of it below a few moved nodes,
// with items in three groups (every node, every second node, every eighth node).
struct Scene {
    // Finds the smallest depth at which a full tree holds the nodes, then fills it. For 1,000
    // nodes the totals run 1, 9, 73, 585, 4681, so the depth is 4. The order matters: choosing the
    // moved nodes needs the finished tree, and the tables need the moved set.
    explicit Scene(int nodes) {
        int depth = 0;
        for (long full = 1, level = 1; full < nodes; ++depth) {
            level *= kFanout;
            full += level;
        }
        tree.addNode(-1, qrxsg::Transform());
        grow(0, 0, depth, nodes);
        chooseMoved(nodes);
        fillTables(nodes);
    }

    // Goes down before going sideways, so ids are handed out in pre-order. The node limit cuts the
    // tree off on its right side: the earlier subtrees are full and only the last branches are
    // incomplete.
    void grow(int parent, int depth, int maxDepth, int nodes) {
        for (int k = 0; k < kFanout && static_cast<int>(tree.size()) < nodes; ++k) {
            int id = tree.addNode(parent, sim::translation(float(k), 1, 0));
            if (depth + 1 < maxDepth)
                grow(id, depth + 1, maxDepth, nodes);
        }
    }

    // Whole subtrees of the largest size up to 1% of the tree, evenly spread, as many as hold
    // about 1% of it; each with one nested moved node.
    void chooseMoved(int nodes) {
        std::vector<int> size(static_cast<std::size_t>(nodes), 1);
        // In pre-order a parent's id is below its children's, so walking backwards means each size
        // is final before it is added to the parent.
        for (int node = nodes - 1; node > 0; --node)
            size[static_cast<std::size_t>(tree.parent(node))] +=
                size[static_cast<std::size_t>(node)];
        int best = 1;
        // Steps through the sizes of full subtrees. For 1,000,000 nodes the limit is 10,000, so it
        // passes 9, 73 and 585 and stops at 4681, as 37449 is too large. Below 900 nodes it stays
        // at 1, a single leaf.
        for (int full = 1; full * kFanout + 1 <= nodes / 100;)
            best = full = full * kFanout + 1;
        std::vector<int> candidates;
        for (int node = 0; node < nodes; ++node) {
            if (size[static_cast<std::size_t>(node)] == best)
                candidates.push_back(node);
        }
        // For 1,000,000 nodes this is 10,000 / 4681, about 2.14, rounded to 2 subtrees. At least
        // one is asked for, even in a tiny tree.
        auto wanted = static_cast<std::size_t>(std::max(1L, std::lround(nodes / 100.0 / best)));
        wanted = std::min(wanted, candidates.size());
        for (std::size_t i = 0; i < wanted; ++i) {
            // As no more are wanted than there are candidates, the indices are distinct. With 213
            // candidates and 2 wanted they are 0 and 106. Subtrees of equal size cannot contain
            // one another, so `inside` counts no node twice.
            int root = candidates[i * candidates.size() / wanted];
            moved.insert(root);
            // In pre-order the next id is the root's first child. A subtree of one node has none,
            // and the next id would lie outside it.
            if (best > 1)
                moved.insert(root + 1);
            inside += static_cast<std::size_t>(best);
        }
    }

    void fillTables(int nodes) {
        auto n = static_cast<unsigned>(nodes);
        topology->resize(n);
        resources->resize(n);
        runtime->resize(n);
        boxes.resize(n);
        for (int node = 0; node < nodes; ++node) {
            // Transforms and boxes are indexed by the node itself, so entry n of each table
            // belongs to node n.
            topology->nodeTransforms.setValue(node, node);
            topology->nodeBoxes.setValue(node, node);
            boxes.setValue(node, qrxsg::BBox(0, 0, 0, 1, 1, 1));
            qrxsg::Transform local(tree.local(node));
            resources->originalTransforms.setValue(node, local);
            // Only the moved nodes get a current transform that differs from the original, by 1 in
            // element 13.
            if (moved.count(node))
                local[13] += 1.0f;
            resources->currentTransforms.setValue(node, local);
        }
        int const every[3] = {1, 2, 8};
        qrxsg::SCSceneRT::ItemGroup* groups[3] = {&runtime->faces, &runtime->edges,
                                                  &runtime->points};
        for (int g = 0; g < 3; ++g) {
            // Rounds up, because node 0 always has an item: 10 nodes with one item every 8 give 2
            // items, for nodes 0 and 8.
            int items = (nodes + every[g] - 1) / every[g];
            groups[g]->items.resize(static_cast<std::size_t>(items));
            groups[g]->itemFlags.resize(static_cast<std::size_t>(items));
            for (int node = 0; node < nodes; node += every[g]) {
                int item = node / every[g];
                groups[g]->nodeItems.setValue(node, {item});
                groups[g]->items.setValue(item, {Matrix{}, item});
            }
        }
    }

    sim::SceneTree tree;
    std::shared_ptr<qrxsg::SCSceneTopo> topology = std::make_shared<qrxsg::SCSceneTopo>();
    std::shared_ptr<qrxsg::SCSceneRes> resources = std::make_shared<qrxsg::SCSceneRes>();
    std::shared_ptr<qrxsg::SCSceneRT> runtime = std::make_shared<qrxsg::SCSceneRT>();
    qrxsg::Container<int, qrxsg::BBox> boxes;
    std::set<int> moved;
    std::size_t inside = 0;
};

// Builds a scene on first use and keeps it until the program ends, so both benchmarks and repeated
// runs of the same size share one. Building happens outside the timed parts.
Scene& scene(int nodes) {
    static std::map<int, std::unique_ptr<Scene>> scenes;
    auto& s = scenes[nodes];
    if (!s)
        s = std::make_unique<Scene>(nodes);
    return *s;
}

// The least a traverser does: keep the path of open nodes.
class PathOnly : public qrxsgutils::Traverser {
  public:
    using qrxsgutils::Traverser::post;
    using qrxsgutils::Traverser::pre;
    // Relies on each `pre` being matched by a `post`, which leaves the path empty after the walk.
    void pre(int const& node, Matrix const&) override { path_.push_back(node); }
    void post(int const&, Matrix const&) override { path_.pop_back(); }
    bool useWorldTransf() override { return true; }

  private:
    std::deque<int> path_;
};

double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Only the updater's time is reported as the benchmark's time; the bare walk appears just in the
// counters. Both run in each iteration, one after the other, so the ratio compares walks made
// under like conditions.
void UpdaterVsBareTraversal(benchmark::State& state) {
    int nodes = static_cast<int>(state.range(0));
    Scene& s = scene(nodes);
    double bare = 0;
    double updater = 0;
    std::size_t stateBytes = 0;
    for (auto _ : state) {
        PathOnly path;
        auto t0 = Clock::now();
        sim::traverse(s.tree, path);
        auto t1 = Clock::now();
        // Taken while `path` is still alive, so whatever that holds is in both readings and drops
        // out of the difference.
        std::size_t before = heapBytes;
        Clock::time_point t2;
        {
            // Construction counts as updater time. Destruction does not, since t2 is read before
            // the block ends.
            qrxglutils::RuntimeTransformBBoxUpdater update(s.moved, s.runtime, s.topology, s.boxes);
            sim::traverse(s.tree, update);
            t2 = Clock::now();
            // What the updater keeps after the walk: its collected ancestors.
            stateBytes = std::max(stateBytes, heapBytes - before);
        }
        bare += seconds(t1 - t0);
        updater += seconds(t2 - t1);
        state.SetIterationTime(seconds(t2 - t1));
    }
    double visits = double(nodes) * double(state.iterations());
    state.counters["bare_ns_per_node"] = bare / visits * 1e9;
    state.counters["updater_ns_per_node"] = updater / visits * 1e9;
    // A ratio of the summed times, not a mean of the ratios of single iterations.
    state.counters["ratio"] = updater / bare;
    state.counters["inside_nodes"] = double(s.inside);
    // Divided by the nodes alone, as the bytes are the largest figure from a single walk and not a
    // sum over iterations.
    state.counters["updater_heap_bytes_per_node"] = double(stateBytes) / nodes;
}

void GetMovedComponents(benchmark::State& state) {
    int nodes = static_cast<int>(state.range(0));
    Scene& s = scene(nodes);
    double total = 0;
    std::size_t found = 0;
    for (auto _ : state) {
        // A fresh set each time, so every query pays for its insertions. Making and destroying the
        // set stays outside the measured span.
        std::set<int> moved;
        auto t0 = Clock::now();
        qrxglutils::MarkupUtils::getMovedComponents(s.resources, s.topology, moved);
        auto t1 = Clock::now();
        found = moved.size();
        benchmark::DoNotOptimize(found);
        total += seconds(t1 - t0);
        state.SetIterationTime(seconds(t1 - t0));
    }
    state.counters["ns_per_node"] = total / (double(nodes) * double(state.iterations())) * 1e9;
    state.counters["moved"] = double(found);
}

}  // namespace

int main(int argc, char** argv) {
    int nodes = 1000000;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        // Our own option is kept out of `args`, since the check for unrecognized arguments would
        // otherwise end the program. The floor of 10 keeps N / 10 at one node or more, and also
        // catches text that atoi reads as 0.
        if (std::strncmp(argv[i], "--nodes=", 8) == 0)
            nodes = std::max(10, std::atoi(argv[i] + 8));
        else
            args.push_back(argv[i]);
    }
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;
    // Registered here and not by macro, because the sizes are known only after the arguments are
    // read. Manual time makes the report use the values given to SetIterationTime.
    for (auto* b : {benchmark::RegisterBenchmark("UpdaterVsBareTraversal", UpdaterVsBareTraversal),
                    benchmark::RegisterBenchmark("GetMovedComponents", GetMovedComponents)})
        b->Arg(nodes / 10)->Arg(nodes)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
