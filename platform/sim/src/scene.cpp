/*
 * Keeps a tree of nodes with their matrices in parallel arrays indexed by node id, and walks it
 * for a traverser. addNode links each node to its parent and siblings and works out its world
 * matrix at once, so parents have to be added before their children. traverse follows those links
 * and calls pre on the way down and post on the way up.
 */
#include <sim/scene.h>

namespace sim {

namespace {

// Matrices are stored by column: row 1 of column 2 is element 9. The product applies `b` first and
// then `a`, so a node's local matrix is `b` and its parent's world matrix `a`.
SceneTree::Matrix multiply(SceneTree::Matrix const& a, SceneTree::Matrix const& b) {
    SceneTree::Matrix product;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += a[k * 4 + row] * b[column * 4 + k];
            product[column * 4 + row] = sum;
        }
    }
    return product;
}

}  // namespace

int SceneTree::addNode(int parent, Matrix const& local) {
    int id = static_cast<int>(parent_.size());
    // A parent that does not exist yet, or a negative one, makes the node a root.
    bool hasParent = parent >= 0 && parent < id;
    if (!hasParent)
        parent = -1;
    parent_.push_back(parent);
    firstChild_.push_back(-1);
    lastChild_.push_back(-1);
    nextSibling_.push_back(-1);
    local_.push_back(local);
    world_.push_back(hasParent ? multiply(world_[static_cast<std::size_t>(parent)], local) : local);
    if (hasParent) {
        auto p = static_cast<std::size_t>(parent);
        // Remembering the last child lets a node be appended without walking its siblings, and
        // keeps children in the order they were added.
        if (lastChild_[p] < 0)
            firstChild_[p] = id;
        else
            nextSibling_[static_cast<std::size_t>(lastChild_[p])] = id;
        lastChild_[p] = id;
    }
    return id;
}

void traverse(SceneTree const& tree, qrxsgutils::Traverser& traverser, int root) {
    if (root < 0 || static_cast<std::size_t>(root) >= tree.size())
        return;
    // World matrices include the ancestors above `root`, even when the walk starts inside the
    // tree.
    std::vector<SceneTree::Matrix> const& matrices =
        traverser.useWorldTransf() ? tree.world_ : tree.local_;
    auto matrix = [&](int node) -> SceneTree::Matrix const& {
        return matrices[static_cast<std::size_t>(node)];
    };
    // Walks by the child and sibling links, so deep trees need no stack of their own.
    int node = root;
    traverser.pre(node, matrix(node));
    for (;;) {
        int child = tree.firstChild_[static_cast<std::size_t>(node)];
        if (child >= 0) {
            node = child;
            traverser.pre(node, matrix(node));
            continue;
        }
        // Climbs until a sibling is found. For node 0 with children 1 and 2 the calls are pre 0,
        // pre 1, post 1, pre 2, post 2, post 0.
        for (;;) {
            traverser.post(node, matrix(node));
            // Tested before the sibling link, or the walk would go on to the siblings of `root`.
            if (node == root)
                return;
            int sibling = tree.nextSibling_[static_cast<std::size_t>(node)];
            if (sibling >= 0) {
                node = sibling;
                traverser.pre(node, matrix(node));
                break;
            }
            node = tree.parent_[static_cast<std::size_t>(node)];
        }
    }
}

}  // namespace sim
