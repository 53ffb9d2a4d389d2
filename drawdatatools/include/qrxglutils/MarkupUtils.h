#pragma once

#include <memory>
#include <set>

#include <qrxglutils/Api.h>
#include <qrxsg/SCSceneRes.h>
#include <qrxsg/SCSceneTopo.h>

namespace qrxglutils {

class QRXGLUTILS_API MarkupUtils {
  public:
    MarkupUtils() = default;
    MarkupUtils(MarkupUtils const&) = default;
    MarkupUtils(MarkupUtils&&) = default;
    MarkupUtils& operator=(MarkupUtils const&);
    MarkupUtils& operator=(MarkupUtils&&);

    // Adds to `moved` the id of every node of `topology` whose original and current
    // transforms in `resources` differ by more than 0.001 in some element. Ids already in
    // `moved` stay. Without resources or topology nothing is added.
    static void getMovedComponents(std::shared_ptr<qrxsg::SCSceneRes> const& resources,
                                   std::shared_ptr<qrxsg::SCSceneTopo> const& topology,
                                   std::set<int>& moved);
};

}  // namespace qrxglutils
