#include "PatternCounts.h"

#include <algorithm>
#include <cstdint>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "CountArithmetic.h"

// How the step treats patterns that are reached more than once.
//
// Patterns may name each other as masters, directly or through others, and a pattern may be
// reached through several masters at once (a lattice of nested patterns). Evaluated as the
// plain recursion, a cycle never ends and a lattice multiplies the work with every level. So:
// - While a pattern is being evaluated, its masters are gathered only once: a pattern reached
//   again while masters are collected, the evaluated pattern itself included, adds nothing new
//   (collecting has no side effects) and is skipped.
// - With "CURRENT_BODY", a nested pattern is evaluated at most once within one evaluation of
//   a pattern of the component's table (its top-level evaluation); reaching it again, or
//   reaching a pattern that is still being evaluated on the current chain, does nothing.
//   Where no pattern is reached twice within one top-level evaluation, the counts are those
//   of the plain recursion.
// The recursion runs on explicit stacks, so that any depth of nesting fits.

namespace {

using qrxsg::FeatureAttribute;
using qrxsg::FeatureRecord;

const std::wstring kMasterTypeName = L"PatternMasterType";
const std::wstring kMasterName = L"PatternMaster";
const std::wstring kCurrentBody = L"CURRENT_BODY";
const std::wstring kPatternTypeName = L"Pattern_Type";
const std::wstring kInstanceInformation = L"InstanceInformation";
const std::wstring kCountName = L"Count";

int instanceCountOf(int infoCode, FeatureRecord const& pattern) {
    int sum = 0;
    bool countSeen = false;
    for (auto const& group : pattern.attributeGroups) {
        for (FeatureAttribute const& attribute : group) {
            std::wstring const* patternType = nullptr;
            if (attribute.name == kPatternTypeName) {
                for (auto const& value : attribute.values)
                    if (auto const* text = std::get_if<std::wstring>(&value))
                        patternType = text;
            }
            if (patternType != nullptr && *patternType == kInstanceInformation) {
                if (!countSeen)
                    sum = wrappingAdd(sum, 1);
            } else if (attribute.name == kCountName) {
                for (auto const& value : attribute.values) {
                    auto const* list = std::get_if<qrxsg::FeatureList<int>>(&value);
                    if (list == nullptr)
                        continue;
                    // The element count, but never more than the elements held.
                    size_t const n = std::min(static_cast<size_t>(std::max(list->count, 0)),
                                              list->elements.size());
                    for (size_t i = 0; i < n; ++i)
                        sum = wrappingAdd(sum, list->elements[i]);
                    if (n > 0)
                        countSeen = true;
                }
            }
        }
    }
    if (!countSeen && infoCode == 0)
        sum = wrappingAdd(sum, 1);
    return sum;
}

void updateMaster(FeatureRecord& master, FeatureRecord const& pattern, int total, bool currentBody,
                  bool nested) {
    if (nested && currentBody)
        master.instanceCount = wrappingMultiply(master.instanceCount, total);
    else if (master.instanceCount <= 1 || nested)
        master.instanceCount = total;
    else
        master.instanceCount = wrappingAdd(master.instanceCount, total);
    if (&master == &pattern) {
        // A record handed in as its own master: copy before the vector grows.
        std::vector<HPS::ComponentPath> const own = pattern.paths;
        master.paths.insert(master.paths.end(), own.begin(), own.end());
    } else {
        master.paths.insert(master.paths.end(), pattern.paths.begin(), pattern.paths.end());
    }
}

// A component's patterns compiled once: what each "PatternMaster" and "PatternMasterType"
// text resolves to in the table. The step changes only the counts and paths of records that
// are not patterns, so the compiled form holds throughout the step.
//
// A pattern whose nested patterns form a tree (each of them named by exactly one pattern of
// the component, no cycle) is reached in its subtree only through its own masters. So what an
// evaluation or a collection does below it is the same every time, whatever was visited
// before: the subtree's updates, in order, are kept once as a list (its trail) and replayed,
// which keeps a long chain of patterns linear. Patterns that share masters are walked one by
// one; the work of one top-level evaluation is then at most that of all the component's
// pattern masters.
class PatternGraph {
  public:
    PatternGraph(int infoCode, FeatureTable const& table) : infoCode_(infoCode), table_(table) {
        // One node per pattern record, though a record may stand under several keys.
        nodeOfEntry_.assign(table.size(), 0);
        plainOfEntry_.assign(table.size(), 0);
        for (auto it = table.begin(); it != table.end(); ++it)
            if (it->second && it->second->kind == qrxsg::kPattern)
                patterns_.push_back({it->second.get(), static_cast<uint32_t>(it - table.begin())});
        std::sort(patterns_.begin(), patterns_.end(), [](auto const& a, auto const& b) {
            return std::less<FeatureRecord*>()(a.first, b.first);
        });
        for (size_t i = 0; i < patterns_.size(); ++i) {
            if (i == 0 || patterns_[i].first != patterns_[i - 1].first)
                nodes_.push_back(Node{patterns_[i].first});
            nodeOfEntry_[patterns_[i].second] = static_cast<uint32_t>(nodes_.size() - 1);
            patterns_[i].second = static_cast<uint32_t>(nodes_.size() - 1);
        }
        for (uint32_t index = 0; index < nodes_.size(); ++index)
            compile(index);
    }

    // The node of a pattern record; a record outside the table gets one of its own.
    uint32_t node(FeatureRecord* pattern) {
        auto found = std::lower_bound(patterns_.begin(), patterns_.end(), pattern,
                                      [](auto const& entry, FeatureRecord* record) {
                                          return std::less<FeatureRecord*>()(entry.first, record);
                                      });
        if (found != patterns_.end() && found->first == pattern)
            return found->second;
        for (uint32_t index : outside_)
            if (nodes_[index].record == pattern)
                return index;
        nodes_.push_back(Node{pattern});
        outside_.push_back(static_cast<uint32_t>(nodes_.size() - 1));
        compile(outside_.back());
        return outside_.back();
    }

    // One top-level evaluation of a pattern (applyPattern).
    void evaluate(uint32_t top, bool& currentBody, bool& nested) {
        prepare();
        nextEpoch();
        nodes_[top].evaluated = epoch_;
        // Its masters are gathered by this evaluation itself.
        nodes_[top].collected = epoch_;
        ranks_.clear();
        bool absent = false;
        int total = 0;
        for (size_t i = 0; i < opsOf(top).size(); ++i) {
            Op const op = opsOf(top)[i];
            switch (op.kind) {
                case OpKind::CurrentBody:
                    currentBody = true;
                    break;
                case OpKind::Absent:
                    absent = true;
                    break;
                case OpKind::Plain:
                    ranks_.push_back(rankOf_[op.index]);
                    break;
                case OpKind::Pattern:
                    nested = true;
                    if (currentBody) {
                        evaluateNested(op.index, currentBody, nested);
                    } else {
                        collect(op.index, ranks_, nullptr, absent);
                        int const count = instances(top);
                        if (count > 0)
                            total = wrappingAdd(total, count);
                    }
                    break;
            }
        }
        sortUnique(ranks_);
        if (currentBody || total <= 0 || (ranks_.empty() && !absent))
            total = instances(top);
        else if (!ranks_.empty())
            total = wrappingMultiply(total, masterAt(ranks_.front()).instanceCount);
        update(top, ranks_.data(), ranks_.data() + ranks_.size(), total, currentBody, nested);
    }

    // collectPatternMasters on its own: one collection from the pattern, keys included that
    // the table does not hold.
    void collectKeys(uint32_t start, PatternMasterSet& masters) {
        prepare();
        nextEpoch();
        std::vector<uint32_t> ranks;
        std::vector<uint32_t> absentKeys;
        bool absent = false;
        collect(start, ranks, &absentKeys, absent);
        for (uint32_t rank : ranks)
            masters.insert(*plain_[byRank_[rank]].key);
        for (uint32_t id : absentKeys)
            masters.insert(*absentKeys_[id]);
    }

  private:
    enum class OpKind : uint8_t { CurrentBody, Pattern, Plain, Absent };
    // A pattern's attribute texts in order: the "CURRENT_BODY" type, or a master that is a
    // pattern (node index), a record of another kind (plain index) or no record (absent id).
    struct Op {
        OpKind kind;
        uint32_t index;
    };
    static constexpr int32_t kNoTrail = -1;
    struct Node {
        FeatureRecord* record;
        uint32_t opBegin = 0;  // its ops in `ops_`
        uint32_t opEnd = 0;
        uint32_t rankBegin = 0;  // its own masters that are not patterns, sorted, in `directRanks_`
        uint32_t rankEnd = 0;
        bool countKnown = false;
        int count = 0;
        bool tree = false;         // its nested patterns form a tree
        bool absentBelow = false;  // it or a pattern below it names a key without a record
        int32_t trail = kNoTrail;  // with `tree`: the updates of its subtree
        uint32_t evaluated = 0;    // epoch of the last evaluation that reached it
        uint32_t collected = 0;    // epoch of the last collection that reached it
    };
    struct PlainMaster {
        std::wstring const* key;
        FeatureRecord* record;
    };
    // A trail holds nodes whose update runs, and other trails to replay at that point.
    struct Step {
        bool trail;
        uint32_t index;
    };
    struct Frame {
        uint32_t index;
        size_t pos;
    };
    template <typename T>
    struct View {
        T const* first;
        T const* last;
        T const* begin() const { return first; }
        T const* end() const { return last; }
        size_t size() const { return static_cast<size_t>(last - first); }
        bool empty() const { return first == last; }
        T const& operator[](size_t i) const { return first[i]; }
    };

    View<Op> opsOf(uint32_t index) const {
        Node const& n = nodes_[index];
        return {ops_.data() + n.opBegin, ops_.data() + n.opEnd};
    }
    View<uint32_t> directRanksOf(uint32_t index) const {
        Node const& n = nodes_[index];
        return {directRanks_.data() + n.rankBegin, directRanks_.data() + n.rankEnd};
    }

    void compile(uint32_t index) {
        prepared_ = false;
        auto& ops = ops_;
        nodes_[index].opBegin = static_cast<uint32_t>(ops.size());
        for (FeatureAttribute const& attribute : nodes_[index].record->attributes) {
            bool const masterType = attribute.name == kMasterTypeName;
            bool const master = !masterType && attribute.name == kMasterName;
            if (!masterType && !master)
                continue;
            for (auto const& value : attribute.values) {
                auto const* text = std::get_if<std::wstring>(&value);
                if (text == nullptr)
                    continue;
                if (masterType) {
                    if (*text == kCurrentBody)
                        ops.push_back({OpKind::CurrentBody, 0});
                    continue;
                }
                auto found = table_.find(*text);
                if (found == table_.end() || !found->second) {
                    absentKeys_.push_back(text);
                    ops.push_back({OpKind::Absent, static_cast<uint32_t>(absentKeys_.size() - 1)});
                } else if (found->second->kind == qrxsg::kPattern) {
                    ops.push_back({OpKind::Pattern, nodeOfEntry_[found - table_.begin()]});
                } else {
                    ops.push_back({OpKind::Plain, plainIndex(found - table_.begin())});
                }
            }
        }
        nodes_[index].opEnd = static_cast<uint32_t>(ops.size());
    }

    uint32_t plainIndex(size_t entry) {
        // Held one above the index, so that 0 is none.
        if (plainOfEntry_[entry] == 0) {
            auto const& e = *(table_.begin() + static_cast<std::ptrdiff_t>(entry));
            plain_.push_back({&e.first, e.second.get()});
            plainOfEntry_[entry] = static_cast<uint32_t>(plain_.size());
        }
        return plainOfEntry_[entry] - 1;
    }

    // Ranks the plain masters by key, so that a master set is a sorted list of ranks, and
    // finds the trees among the nested patterns.
    void prepare() {
        if (prepared_)
            return;
        prepared_ = true;

        byRank_.resize(plain_.size());
        for (uint32_t i = 0; i < byRank_.size(); ++i)
            byRank_[i] = i;
        std::sort(byRank_.begin(), byRank_.end(), [this](uint32_t a, uint32_t b) {
            return utf16Compare(*plain_[a].key, *plain_[b].key) < 0;
        });
        rankOf_.resize(plain_.size());
        for (uint32_t r = 0; r < byRank_.size(); ++r)
            rankOf_[byRank_[r]] = r;
        directRanks_.clear();
        std::vector<uint32_t> own;
        for (uint32_t index = 0; index < nodes_.size(); ++index) {
            own.clear();
            for (Op const& op : opsOf(index))
                if (op.kind == OpKind::Plain)
                    own.push_back(rankOf_[op.index]);
            sortUnique(own);
            nodes_[index].rankBegin = static_cast<uint32_t>(directRanks_.size());
            directRanks_.insert(directRanks_.end(), own.begin(), own.end());
            nodes_[index].rankEnd = static_cast<uint32_t>(directRanks_.size());
        }
        findTrees();
    }

    // A node is a tree when each of its pattern masters is named by no other pattern and is a
    // tree itself; a node on a cycle or above one is none.
    void findTrees() {
        size_t const n = nodes_.size();
        // By how many patterns each is named; naming one twice counts once, as the second
        // reach finds it visited.
        std::vector<uint32_t> namedBy(n, 0);
        std::vector<uint32_t> children;
        for (uint32_t index = 0; index < n; ++index) {
            children.clear();
            for (Op const& op : opsOf(index))
                if (op.kind == OpKind::Pattern)
                    children.push_back(op.index);
            sortUnique(children);
            for (uint32_t child : children)
                ++namedBy[child];
        }
        trails_.clear();
        trailMark_.assign(n, 0);
        for (Node& node : nodes_) {
            node.tree = false;
            node.absentBelow = false;
            node.trail = kNoTrail;
        }
        enum : uint8_t { kNew, kOpen, kDone };
        std::vector<uint8_t> state(n, kNew);
        for (uint32_t root = 0; root < n; ++root) {
            if (state[root] != kNew)
                continue;
            state[root] = kOpen;
            nodes_[root].tree = true;
            frames_.push_back({root, 0});
            while (!frames_.empty()) {
                Frame& frame = frames_.back();
                Node& node = nodes_[frame.index];
                if (frame.pos < opsOf(frame.index).size()) {
                    Op const op = opsOf(frame.index)[frame.pos++];
                    if (op.kind == OpKind::Absent)
                        node.absentBelow = true;
                    if (op.kind != OpKind::Pattern)
                        continue;
                    if (namedBy[op.index] != 1 || state[op.index] == kOpen)
                        node.tree = false;
                    if (state[op.index] == kDone) {
                        node.tree = node.tree && nodes_[op.index].tree;
                        node.absentBelow = node.absentBelow || nodes_[op.index].absentBelow;
                    } else if (state[op.index] == kNew) {
                        state[op.index] = kOpen;
                        nodes_[op.index].tree = true;
                        frames_.push_back({op.index, 0});
                    }
                    continue;
                }
                uint32_t const index = frame.index;
                frames_.pop_back();
                state[index] = kDone;
                if (nodes_[index].tree)
                    makeTrail(index);
                if (!frames_.empty()) {
                    Node& parent = nodes_[frames_.back().index];
                    parent.tree = parent.tree && nodes_[index].tree;
                    parent.absentBelow = parent.absentBelow || nodes_[index].absentBelow;
                }
            }
        }
    }

    // The trail of a tree: the trails of its pattern masters in order, then its own update.
    // A trail of one other trail is that trail.
    void makeTrail(uint32_t index) {
        std::vector<Step> steps;
        for (Op const& op : opsOf(index)) {
            if (op.kind != OpKind::Pattern || nodes_[op.index].trail == kNoTrail)
                continue;
            // A master named again was evaluated at its first mention. Every node makes its
            // trail once, so its own index marks its masters.
            if (trailMark_[op.index] == index + 1)
                continue;
            trailMark_[op.index] = index + 1;
            steps.push_back({true, static_cast<uint32_t>(nodes_[op.index].trail)});
        }
        if (!directRanksOf(index).empty())
            steps.push_back({false, index});
        if (steps.empty())
            return;
        if (steps.size() == 1 && steps.front().trail) {
            nodes_[index].trail = static_cast<int32_t>(steps.front().index);
            return;
        }
        trails_.push_back(std::move(steps));
        nodes_[index].trail = static_cast<int32_t>(trails_.size() - 1);
    }

    // Calls `visit` for each node of a trail, in order.
    template <typename Visit>
    void walkTrail(int32_t trail, Visit visit) {
        if (trail == kNoTrail)
            return;
        walk_.push_back({static_cast<uint32_t>(trail), 0});
        while (!walk_.empty()) {
            Frame& frame = walk_.back();
            if (frame.pos == trails_[frame.index].size()) {
                walk_.pop_back();
                continue;
            }
            Step const step = trails_[frame.index][frame.pos++];
            if (step.trail)
                walk_.push_back({step.index, 0});
            else
                visit(step.index);
        }
    }

    FeatureRecord& masterAt(uint32_t rank) const { return *plain_[byRank_[rank]].record; }

    static void sortUnique(std::vector<uint32_t>& ranks) {
        std::sort(ranks.begin(), ranks.end());
        ranks.erase(std::unique(ranks.begin(), ranks.end()), ranks.end());
    }

    int instances(uint32_t index) {
        Node& n = nodes_[index];
        if (!n.countKnown) {
            n.count = instanceCountOf(infoCode_, *n.record);
            n.countKnown = true;
        }
        return n.count;
    }

    void nextEpoch() {
        if (++epoch_ == 0) {
            for (Node& n : nodes_)
                n.evaluated = n.collected = 0;
            epoch_ = 1;
        }
    }

    // Gathers the masters under a pattern: its own, and those of the patterns among them.
    void collect(uint32_t start, std::vector<uint32_t>& ranks, std::vector<uint32_t>* absentIds,
                 bool& absent) {
        if (!enterCollect(start, ranks, absentIds, absent))
            return;
        while (!pending_.empty()) {
            uint32_t const index = pending_.back();
            pending_.pop_back();
            for (Op const& op : opsOf(index)) {
                if (op.kind == OpKind::Pattern) {
                    enterCollect(op.index, ranks, absentIds, absent);
                } else if (op.kind == OpKind::Plain) {
                    ranks.push_back(rankOf_[op.index]);
                } else if (op.kind == OpKind::Absent) {
                    absent = true;
                    if (absentIds != nullptr)
                        absentIds->push_back(op.index);
                }
            }
        }
    }

    // Marks a pattern reached by a collection; a tree is gathered at once, any other pattern
    // is left to the caller's walk. False when the pattern was reached before.
    bool enterCollect(uint32_t index, std::vector<uint32_t>& ranks,
                      std::vector<uint32_t>* absentIds, bool& absent) {
        Node& node = nodes_[index];
        if (node.collected == epoch_)
            return false;
        node.collected = epoch_;
        // The keys of absent masters are wanted by name only outside the step.
        if (node.tree && absentIds == nullptr) {
            absent = absent || node.absentBelow;
            walkTrail(node.trail, [&](uint32_t n) {
                View<uint32_t> const own = directRanksOf(n);
                ranks.insert(ranks.end(), own.begin(), own.end());
            });
        } else {
            pending_.push_back(index);
        }
        return true;
    }

    // Evaluation of a master pattern while "CURRENT_BODY" holds: its pattern masters are
    // evaluated first, in attribute order, then it takes its own instance count and
    // multiplies its masters by it (the flag and the nested flag are both set here).
    void evaluateNested(uint32_t start, bool& currentBody, bool& nested) {
        enterNested(start, currentBody, nested);
        while (!frames_.empty()) {
            Frame& frame = frames_.back();
            if (frame.pos < opsOf(frame.index).size()) {
                Op const op = opsOf(frame.index)[frame.pos++];
                if (op.kind == OpKind::CurrentBody) {
                    currentBody = true;
                } else if (op.kind == OpKind::Pattern) {
                    nested = true;
                    enterNested(op.index, currentBody, nested);
                }
                continue;
            }
            uint32_t const index = frame.index;
            frames_.pop_back();
            update(index, instances(index), currentBody, nested);
        }
    }

    // Marks a pattern reached by an evaluation; a tree is evaluated at once by its trail, any
    // other pattern gets a frame.
    void enterNested(uint32_t index, bool currentBody, bool nested) {
        Node& node = nodes_[index];
        if (node.evaluated == epoch_)
            return;
        node.evaluated = epoch_;
        if (node.tree) {
            walkTrail(node.trail,
                      [&](uint32_t n) { update(n, instances(n), currentBody, nested); });
        } else {
            frames_.push_back({index, 0});
        }
    }

    // The update of a pattern's own masters.
    void update(uint32_t index, int total, bool currentBody, bool nested) {
        View<uint32_t> const own = directRanksOf(index);
        update(index, own.begin(), own.end(), total, currentBody, nested);
    }

    void update(uint32_t index, uint32_t const* first, uint32_t const* last, int total,
                bool currentBody, bool nested) {
        FeatureRecord const& pattern = *nodes_[index].record;
        for (uint32_t const* rank = first; rank != last; ++rank)
            updateMaster(masterAt(*rank), pattern, total, currentBody, nested);
    }

    int infoCode_;
    FeatureTable const& table_;
    std::vector<Node> nodes_;
    std::vector<Op> ops_;
    std::vector<uint32_t> directRanks_;
    std::vector<std::pair<FeatureRecord*, uint32_t>> patterns_;  // by record: its node
    std::vector<uint32_t> outside_;       // nodes of patterns handed in from outside the table
    std::vector<uint32_t> nodeOfEntry_;   // table entry to its node, for patterns
    std::vector<uint32_t> plainOfEntry_;  // table entry to its plain index + 1, or 0
    std::vector<PlainMaster> plain_;
    std::vector<uint32_t> byRank_;  // plain indices in key order
    std::vector<uint32_t> rankOf_;  // plain index to its rank
    std::vector<std::wstring const*> absentKeys_;
    std::vector<std::vector<Step>> trails_;
    std::vector<uint32_t> trailMark_;
    bool prepared_ = false;
    uint32_t epoch_ = 0;
    std::vector<uint32_t> ranks_;
    std::vector<uint32_t> pending_;
    std::vector<Frame> frames_;
    std::vector<Frame> walk_;
};

}  // namespace

bool hasPatterns(std::shared_ptr<qrxsg::SCFeatures> const& features) {
    if (!features)
        return false;
    auto it = features->kindCounts.find(qrxsg::kPattern);
    return it != features->kindCounts.end() && it->second != 0;
}

void applyPatternCounts(int infoCode, std::shared_ptr<qrxsg::SCFeatures> const& features) {
    if (!features)
        return;
    for (auto const& component : features->components) {
        // The step changes records, never a table, so it walks the schema's own table.
        FeatureTable const& table = component.features;
        bool currentBody = false;
        bool nested = false;
        bool any = false;
        for (auto const& entry : table)
            any = any || (entry.second && entry.second->kind == qrxsg::kPattern);
        if (!any)
            continue;
        PatternGraph graph(infoCode, table);
        for (auto const& entry : table)
            if (entry.second && entry.second->kind == qrxsg::kPattern)
                graph.evaluate(graph.node(entry.second.get()), currentBody, nested);
    }
}

void applyPattern(int infoCode, FeatureTable const& table,
                  std::shared_ptr<qrxsg::FeatureRecord> const& pattern, bool& currentBody,
                  bool& nested) {
    if (!pattern)
        return;
    PatternGraph graph(infoCode, table);
    graph.evaluate(graph.node(pattern.get()), currentBody, nested);
}

void collectPatternMasters(FeatureTable const& table,
                           std::shared_ptr<qrxsg::FeatureRecord> const& pattern,
                           PatternMasterSet& masters) {
    if (!pattern)
        return;
    PatternGraph graph(0, table);
    graph.collectKeys(graph.node(pattern.get()), masters);
}

int patternInstanceCount(int infoCode, std::shared_ptr<qrxsg::FeatureRecord> const& pattern) {
    if (!pattern)
        return infoCode == 0 ? 1 : 0;
    return instanceCountOf(infoCode, *pattern);
}

void updatePatternMasters(std::shared_ptr<qrxsg::FeatureRecord> const& pattern,
                          FeatureTable const& table, PatternMasterSet const& masters, int total,
                          bool currentBody, bool nested) {
    if (!pattern)
        return;
    for (std::wstring const& key : masters) {
        auto found = table.find(key);
        if (found != table.end() && found->second)
            updateMaster(*found->second, *pattern, total, currentBody, nested);
    }
}
