#pragma once

#include <hps.h>
#include <qrx/Api.h>
#include <qrxmath/Tuple.h>

namespace qrxsgutils {

// Visits a tree: a driver calls pre on entering a node and post on leaving it, after the
// calls of the nodes below. Trees of kit components come as components, scene trees as node
// ids with a matrix. The base's operations do nothing.
class QRX_HOST_API Traverser {
  public:
    Traverser();
    Traverser(Traverser const&);
    virtual ~Traverser();

    virtual void pre(HPS::Component& component);
    virtual void pre(int const& node, qrxmath::Tuple<float, 16> const& transform);
    virtual void post(HPS::Component& component);
    virtual void post(int const& node, qrxmath::Tuple<float, 16> const& transform);
    // True when the driver is to hand pre and post each node's world matrix; false (the base)
    // for the node's own matrix.
    virtual bool useWorldTransf();

  protected:
    Traverser& operator=(Traverser const&);
};

}  // namespace qrxsgutils
