#include <qrxglutils/MarkupUtils.h>

#include <qrxmath/Tuple.h>

namespace qrxglutils {

MarkupUtils& MarkupUtils::operator=(MarkupUtils const&) {
    return *this;
}

MarkupUtils& MarkupUtils::operator=(MarkupUtils&&) {
    return *this;
}

void MarkupUtils::getMovedComponents(std::shared_ptr<qrxsg::SCSceneRes> const& resources,
                                     std::shared_ptr<qrxsg::SCSceneTopo> const& topology,
                                     std::set<int>& moved) {
    qrxmath::TupleEqualTo<float, 16> const equal(0.001f);
    if (!resources || !topology)
        return;
    auto const& original = resources->originalTransforms;
    auto const& current = resources->currentTransforms;
    int node = 0;
    for (int transform : topology->nodeTransforms) {
        if (!equal(original.getValue(transform), current.getValue(transform)))
            moved.insert(node);
        ++node;
    }
}

}  // namespace qrxglutils
