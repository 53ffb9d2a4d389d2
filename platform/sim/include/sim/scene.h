#pragma once

// Scene trees to drive traversers over, and what the data library's factories made and were
// asked.

#include <cstddef>
#include <memory>
#include <vector>

#include <qrxmath/Tuple.h>
#include <qrxsg/IFactory.h>
#include <qrxsg/Schema.h>
#include <qrxsg/Transform.h>
#include <qrxsgutils/Traverser.h>

#define SIM_API __attribute__((visibility("default")))

namespace sim {

// A transform that only moves by (x, y, z).
inline qrxsg::Transform translation(float x, float y, float z) {
    qrxsg::Transform t;
    t[12] = x;
    t[13] = y;
    t[14] = z;
    return t;
}

// A tree of scene nodes with their matrices. Ids are given in order from 0, so a node's parent
// always has a smaller id.
class SIM_API SceneTree {
  public:
    using Matrix = qrxmath::Tuple<float, 16>;

    // Adds a node below `parent` (-1 for a root) with its own matrix, after the parent's other
    // children; returns the node's id.
    int addNode(int parent, Matrix const& local);

    std::size_t size() const { return parent_.size(); }
    int parent(int node) const { return parent_[static_cast<std::size_t>(node)]; }
    Matrix const& local(int node) const { return local_[static_cast<std::size_t>(node)]; }
    // The parent's world matrix times the node's own (matrices in column order).
    Matrix const& world(int node) const { return world_[static_cast<std::size_t>(node)]; }

  private:
    friend SIM_API void traverse(SceneTree const& tree, qrxsgutils::Traverser& traverser, int root);

    std::vector<int> parent_;
    std::vector<int> firstChild_;
    std::vector<int> lastChild_;
    std::vector<int> nextSibling_;
    std::vector<Matrix> local_;
    std::vector<Matrix> world_;
};

// Walks the tree below `root` depth first, as the renderer's scene walk does: pre on entering
// a node, then the node's children in the order they were added, then post. Traversers whose
// useWorldTransf() is true get each node's world matrix, the others its own matrix. A root
// outside the tree is not walked.
SIM_API void traverse(SceneTree const& tree, qrxsgutils::Traverser& traverser, int root = 0);

// One request to a factory of the data library.
struct FactoryRequest {
    // The factory's position in dataFactories().
    std::size_t factory;
    short type;
    unsigned size;
    std::weak_ptr<qrxsg::Schema> result;
};

// Every factory that qrxsg::createFactory() made, in order.
SIM_API std::vector<std::weak_ptr<qrxsg::IFactory>> dataFactories();
// Every request that those factories answered, in order.
SIM_API std::vector<FactoryRequest> factoryRequests();

}  // namespace sim
