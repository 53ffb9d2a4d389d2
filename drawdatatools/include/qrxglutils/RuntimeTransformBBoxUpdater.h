#pragma once

#include <deque>
#include <memory>
#include <set>

#include <qrxglutils/Api.h>
#include <qrxmath/Tuple.h>
#include <qrxsg/BBox.h>
#include <qrxsg/Container.h>
#include <qrxsg/SCSceneRT.h>
#include <qrxsg/SCSceneTopo.h>
#include <qrxsgutils/Traverser.h>

namespace qrxglutils {

// Driven over the node tree with world matrices: writes the world matrix into the runtime
// items of every moved node and of every node below one, and flags those items. On leaving the
// root it resets the boxes of the nodes above the moved subtrees, whose extents the move made
// stale.
//
// The moved set, the box table and the topology's node-to-box table are the caller's and must
// outlive the updater. One object serves one traversal at a time; a second traversal carries
// on from the state the first left.
class QRXGLUTILS_API RuntimeTransformBBoxUpdater : public qrxsgutils::Traverser {
  public:
    RuntimeTransformBBoxUpdater(std::set<int> const& moved,
                                std::shared_ptr<qrxsg::SCSceneRT> runtime,
                                std::shared_ptr<qrxsg::SCSceneTopo> topology,
                                qrxsg::Container<int, qrxsg::BBox>& boxes);
    // The copy refers to the same moved set and tables and shares the runtime scene; it keeps
    // its own traversal state.
    RuntimeTransformBBoxUpdater(RuntimeTransformBBoxUpdater const& other);
    RuntimeTransformBBoxUpdater& operator=(RuntimeTransformBBoxUpdater const&) = delete;
    ~RuntimeTransformBBoxUpdater() override;

    using qrxsgutils::Traverser::post;
    using qrxsgutils::Traverser::pre;
    void pre(int const& node, qrxmath::Tuple<float, 16> const& world) override;
    void post(int const& node, qrxmath::Tuple<float, 16> const& world) override;
    bool useWorldTransf() override;

  private:
    struct PathEntry {
        int node;
        bool inside;
    };

    std::set<int> const& moved_;
    std::shared_ptr<qrxsg::SCSceneRT> runtime_;
    qrxsg::Container<int, qrxsg::BBox>& boxes_;
    qrxsg::Container<int, int> const& nodeBoxes_;
    // True while the traversal stands at a moved node or below one.
    bool inside_ = false;
    std::deque<PathEntry> path_;
    // The nodes that were open whenever a moved node was entered.
    std::set<int> ancestors_;
};

}  // namespace qrxglutils
