#include <qrxglutils/RuntimeTransformBBoxUpdater.h>

#include <utility>

namespace qrxglutils {

namespace {

// The node-to-box table of an updater made without a topology: it has no boxes to reset.
qrxsg::Container<int, int> const& noNodeBoxes() {
    static qrxsg::Container<int, int> const none;
    return none;
}

// Gives every item of `node`, in each group that holds the node, the world matrix and the
// changed flag.
void rewriteItems(qrxsg::SCSceneRT& runtime, int node, qrxmath::Tuple<float, 16> const& world) {
    if (node < 0)
        return;
    for (qrxsg::SCSceneRT::ItemGroup* group : {&runtime.faces, &runtime.edges, &runtime.points}) {
        if (node >= static_cast<int>(group->nodeItems.size()))
            continue;
        for (int item : group->nodeItems.getValue(node)) {
            qrxsg::SCSceneRT::Item record = group->items.getValue(item);
            record.first = world;
            group->items.setValue(item, record);
            unsigned char flags = group->itemFlags.getValue(item);
            flags |= qrxsg::SCSceneRT::kMatrixChanged;
            group->itemFlags.setValue(item, flags);
        }
    }
}

void resetBoxes(std::set<int> const& nodes, qrxsg::Container<int, int> const& nodeBoxes,
                qrxsg::Container<int, qrxsg::BBox>& boxes) {
    qrxsg::BBox reset;
    reset.valid = 0;
    for (int node : nodes) {
        // A node that the table does not hold has no box to reset.
        if (node < 0 || node >= static_cast<int>(nodeBoxes.size()))
            continue;
        boxes.setValue(nodeBoxes.getValue(node), reset);
    }
}

}  // namespace

RuntimeTransformBBoxUpdater::RuntimeTransformBBoxUpdater(
    std::set<int> const& moved, std::shared_ptr<qrxsg::SCSceneRT> runtime,
    std::shared_ptr<qrxsg::SCSceneTopo> topology, qrxsg::Container<int, qrxsg::BBox>& boxes)
    : moved_(moved),
      runtime_(std::move(runtime)),
      boxes_(boxes),
      nodeBoxes_(topology ? topology->nodeBoxes : noNodeBoxes()) {}

RuntimeTransformBBoxUpdater::RuntimeTransformBBoxUpdater(RuntimeTransformBBoxUpdater const&) =
    default;

RuntimeTransformBBoxUpdater::~RuntimeTransformBBoxUpdater() = default;

void RuntimeTransformBBoxUpdater::pre(int const& node, qrxmath::Tuple<float, 16> const& world) {
    if (!inside_ && moved_.find(node) != moved_.end()) {
        for (PathEntry const& open : path_)
            ancestors_.insert(open.node);
        inside_ = true;
    }
    path_.push_back({node, inside_});
    if (inside_ && runtime_)
        rewriteItems(*runtime_, node, world);
}

void RuntimeTransformBBoxUpdater::post(int const&, qrxmath::Tuple<float, 16> const&) {
    // A post without its pre belongs to no open node.
    if (path_.empty())
        return;
    path_.pop_back();
    if (!path_.empty())
        inside_ = path_.back().inside;
    else
        resetBoxes(ancestors_, nodeBoxes_, boxes_);
}

bool RuntimeTransformBBoxUpdater::useWorldTransf() {
    return true;
}

}  // namespace qrxglutils
