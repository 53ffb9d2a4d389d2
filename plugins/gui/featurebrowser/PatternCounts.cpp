#include "PatternCounts.h"

#include <algorithm>
#include <cstdint>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "CountArithmetic.h"
#include "FeatureTexts.h"
#include "SchemaNumbers.h"

// How the step treats patterns that are reached more than once.
//
// Patterns may name each other as masters, directly or through others, and a pattern may be
// reached through several masters at once (a lattice of nested patterns).
// - Collecting masters has no side effects and gathers into a set, so within one evaluation
//   of a pattern of the component's table (its top-level evaluation) a pattern reached again
//   while masters are collected adds nothing new and is skipped. The evaluated pattern itself
//   is still being evaluated and is not collected either. This ends cycles.
// - With "CURRENT_BODY", every reach of a nested pattern is evaluated, as the plain recursion
//   does; a pattern that is still being evaluated on the current chain is not entered again,
//   which ends cycles. On a lattice this work, and the paths it appends, grow exponentially
//   with its depth. So a component whose evaluations would take more than a fixed budget of
//   work is computed wholly by a bounded rule instead: there a nested pattern is evaluated at
//   most once per top-level evaluation. A dry run of the evaluations decides before any
//   record changes, stopping as soon as the budget is spent.
// The recursion runs on explicit stacks, so that any depth of nesting fits.
//
// What the step costs whatever the model (budgets in PatternCounts.h):
// - Memory: the structures below are linear in the component; the collected master sets kept
//   for reuse hold at most kCollectedMemo ranks (16 MB) and the bits that count evaluations
//   at most kReachedWords (32 MB). What may grow past the model is the paths appended to
//   masters. Each component's turn starts with an allowance of kComponentPathBudget, or what
//   is left of kPatternPathBudget for the schema when that is less; the paths are appended in
//   the rule's order until the next one would exceed the allowance, and from there on none of
//   the component's are. Counts stay exact, and a highlight of a master shows the faces
//   recorded up to that point. Within the allowance the paths are exactly those of the rule.
//   The estimated 128 MB take at most about twice that in the heap, with the growth of the
//   path vectors.
// - Time: a master set of a pattern whose masters are all collected is the union of what
//   its strongly connected part of the pattern graph names and of what the parts below name,
//   gathered once per part and kept; so a top-level evaluation costs the set it writes, not
//   the patterns below it. Under both flags every update multiplies, and the order of the
//   factors does not matter: each pattern's masters are multiplied by its count raised to the
//   number of evaluations that reach it. Where no pattern is reached twice (the patterns form
//   a forest) the remaining evaluations of the component are done so at once, and the paths
//   appended in evaluation order, skipping the patterns that append none. Under the bounded
//   rule the same holds from the point where the allowance is spent; the evaluations that
//   reach each part are counted as bits, in time of the parts and links times the
//   evaluations / 64. Before that point the bounded rule costs what the patterns reached by
//   each evaluation cost.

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
                    size_t const n = listLength(*list);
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

void setCount(FeatureRecord& master, int total, bool currentBody, bool nested) {
    if (nested && currentBody)
        master.instanceCount = wrappingMultiply(master.instanceCount, total);
    else if (master.instanceCount <= 1 || nested)
        master.instanceCount = total;
    else
        master.instanceCount = wrappingAdd(master.instanceCount, total);
}

// c^e in 32-bit arithmetic that wraps.
int wrappingPower(int c, uint64_t e) {
    uint32_t base = static_cast<uint32_t>(c);
    uint32_t result = 1;
    while (e > 0) {
        if (e & 1)
            result *= base;
        base *= base;
        e >>= 1;
    }
    return static_cast<int>(result);
}

// The paths that one component may still append to its masters. Once a path does not fit,
// none is appended any more, so the paths kept are the first ones in the rule's order.
class PathAllowance {
  public:
    explicit PathAllowance(size_t bytes) : limit_(bytes), left_(bytes) {}

    void append(FeatureRecord& master, FeatureRecord const& pattern) {
        if (full_)
            return;
        // By index: a record handed in as its own master grows the vector it reads.
        size_t const n = pattern.paths.size();
        for (size_t i = 0; i < n; ++i) {
            size_t const cost = patternPathBytes(pattern.paths[i]);
            if (cost > left_) {
                full_ = true;
                return;
            }
            left_ -= cost;
            HPS::ComponentPath copy = pattern.paths[i];
            master.paths.push_back(std::move(copy));
        }
    }

    bool full() const { return full_; }
    size_t used() const { return limit_ - left_; }

  private:
    size_t limit_;
    size_t left_;
    bool full_ = false;
};

void updateMaster(FeatureRecord& master, FeatureRecord const& pattern, int total, bool currentBody,
                  bool nested, PathAllowance& paths) {
    setCount(master, total, currentBody, nested);
    paths.append(master, pattern);
}

// The ranks that the collected master sets kept for reuse may hold together; past it the sets
// are gathered anew for each evaluation.
constexpr size_t kCollectedMemo = size_t(4) << 20;

// The words of the bits that count the evaluations reaching each part (32 MB).
constexpr size_t kReachedWords = size_t(4) << 20;

unsigned bitCount(uint64_t bits) {
    unsigned n = 0;
    for (; bits != 0; bits &= bits - 1)
        ++n;
    return n;
}

// A component's patterns compiled once: what each "PatternMaster" and "PatternMasterType"
// text resolves to in the table. The step changes only the counts and paths of records that
// are not patterns, so the compiled form holds throughout the step.
class PatternGraph {
  public:
    PatternGraph(int infoCode, FeatureTable const& table, PathAllowance& paths)
        : infoCode_(infoCode), table_(table), paths_(paths) {
        // One node per pattern record, though a record may stand under several keys.
        nodeOfEntry_.assign(table.size(), 0);
        plainOfEntry_.assign(table.size(), 0);
        for (auto it = table.begin(); it != table.end(); ++it)
            if (it->second && it->second->kind == kPatternKind)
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

    // The nodes of the table's pattern entries, in table order.
    std::vector<uint32_t> patternEntries() const {
        std::vector<uint32_t> nodes;
        for (auto it = table_.begin(); it != table_.end(); ++it)
            if (it->second && it->second->kind == kPatternKind)
                nodes.push_back(nodeOfEntry_[static_cast<size_t>(it - table_.begin())]);
        return nodes;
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

    // Chooses the rule for these top-level evaluations, run in order from the given flag, by
    // a dry run of the exact rule that stops when it exceeds the budget. The flags of a
    // component's turn follow from its patterns' texts alone, so the run changes no record.
    void chooseRule(std::vector<uint32_t> const& tops, bool currentBody) {
        prepare();
        bounded_ = false;
        uint64_t work = 0;
        auto spend = [this, &work](uint32_t index) {
            work += 1 + opsOf(index).size() +
                    directRanksOf(index).size() * nodes_[index].record->paths.size();
            return work <= kExactWorkBudget;
        };
        for (uint32_t top : tops) {
            nextEpoch();
            nodes_[top].evaluating = epoch_;
            for (Op const& op : opsOf(top)) {
                if (op.kind == OpKind::CurrentBody) {
                    currentBody = true;
                } else if (op.kind == OpKind::Pattern && currentBody &&
                           !evaluateNested(op.index, spend)) {
                    bounded_ = true;
                    return;
                }
            }
        }
    }

    // One top-level evaluation of a pattern (applyPattern).
    void evaluate(uint32_t top, bool& currentBody, bool& nested) {
        prepare();
        nextEpoch();
        nodes_[top].evaluating = epoch_;
        // Its masters are gathered by this evaluation itself.
        nodes_[top].collected = epoch_;
        ranks_.clear();
        // All its pattern masters collected: the set is what its part of the graph reaches.
        uint32_t const part = !currentBody && nodes_[top].allCollected ? reachedPart(top) : kNone;
        bool const kept = part != kNone && keepCollected(part);
        bool absent = false;
        int total = 0;
        for (Op const& op : opsOf(top)) {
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
                        // Both flags hold below: every nested pattern multiplies its masters
                        // by its own count.
                        evaluateNested(op.index, [this](uint32_t index) {
                            update(index, instances(index), true, true);
                            return true;
                        });
                    } else {
                        if (!kept)
                            collect(op.index, ranks_, nullptr, absent);
                        int const count = instances(top);
                        if (count > 0)
                            total = wrappingAdd(total, count);
                    }
                    break;
            }
        }
        if (kept) {
            Part const& p = parts_[part];
            // Whether it reaches keys that no record holds does not matter: with no master
            // held, no record changes whatever the total.
            ranks_.assign(memo_.begin() + p.memoBegin, memo_.begin() + p.memoEnd);
        } else {
            sortUnique(ranks_);
        }
        if (currentBody || total <= 0 || (ranks_.empty() && !absent))
            total = instances(top);
        else if (!ranks_.empty())
            total = wrappingMultiply(total, masterAt(ranks_.front()).instanceCount);
        update(top, ranks_.data(), ranks_.data() + ranks_.size(), total, currentBody, nested);
    }

    bool bounded() const { return bounded_; }

    // The top-level evaluations from `first` on under the bounded rule, all made with both
    // flags set and with no path left to append. Each evaluates every pattern that it reaches
    // once, and so multiplies the masters of each by its count: so each pattern's masters are
    // multiplied by its count raised to the number of evaluations that reach it. Those are
    // counted as bits, some thousands of evaluations at a time, passed down the parts of the
    // graph.
    void countReached(uint32_t const* first, uint32_t const* last) {
        prepare();
        size_t const parts = parts_.size();
        size_t const tops = static_cast<size_t>(last - first);
        size_t const words = std::max<size_t>(
            1, std::min((tops + 63) / 64, kReachedWords / std::max<size_t>(parts, 1)));
        std::vector<uint64_t> reached(parts, 0);
        std::vector<uint64_t> bits(parts * words);
        for (size_t chunk = 0; chunk < tops; chunk += words * 64) {
            std::fill(bits.begin(), bits.end(), 0);
            for (size_t t = chunk; t < std::min(tops, chunk + words * 64); ++t) {
                uint32_t const via = nodes_[first[t]].via;
                if (via != kNone)
                    bits[nodes_[via].part * words + (t - chunk) / 64] |= uint64_t(1)
                                                                         << ((t - chunk) % 64);
            }
            // A part reaches only parts of lower numbers: from the highest down, each has its
            // bits whole when its turn comes.
            for (size_t id = parts; id-- > 0;) {
                uint64_t const* from = &bits[id * words];
                Part const& p = parts_[id];
                for (uint32_t i = p.nodeBegin; i < p.nodeEnd; ++i) {
                    for (Op const& op : opsOf(partNodes_[i])) {
                        uint32_t const next =
                            op.kind == OpKind::Pattern ? nodes_[op.index].via : kNone;
                        if (next == kNone || nodes_[next].part == id)
                            continue;
                        uint64_t* to = &bits[nodes_[next].part * words];
                        for (size_t w = 0; w < words; ++w)
                            to[w] |= from[w];
                    }
                }
                for (size_t w = 0; w < words; ++w)
                    reached[id] += bitCount(from[w]);
            }
        }
        for (size_t id = 0; id < parts; ++id) {
            if (reached[id] == 0)
                continue;
            for (uint32_t i = parts_[id].nodeBegin; i < parts_[id].nodeEnd; ++i)
                multiplyMasters(partNodes_[i], reached[id]);
        }
    }

    // Whether the patterns form a forest: none is named as a master more than once, and none
    // leads back to itself.
    bool forest() {
        prepare();
        return forest_;
    }

    // The top-level evaluations from `first` on, all made with both flags set, on a forest.
    // Each evaluation of a pattern evaluates the patterns below it once, in the order of the
    // tree, and multiplies the masters of each by its count.
    void evaluateForest(uint32_t const* first, uint32_t const* last) {
        prepare();
        size_t const n = nodes_.size();
        // The tree in post-order: the patterns below a pattern p stand in
        // order[begin[p], at[p]), followed by p.
        std::vector<uint32_t> order;
        std::vector<uint32_t> begin(n, 0);
        std::vector<uint32_t> at(n, kNone);
        std::vector<uint32_t> parent(n, kNone);
        std::vector<Frame> stack;
        for (uint32_t root = 0; root < n; ++root) {
            if (nodes_[root].via != root || nodes_[root].named)
                continue;
            stack.push_back({root, 0});
            begin[root] = static_cast<uint32_t>(order.size());
            while (!stack.empty()) {
                Frame& frame = stack.back();
                View<Op> const ops = opsOf(frame.index);
                if (frame.pos < ops.size()) {
                    Op const op = ops.begin()[frame.pos++];
                    uint32_t const child =
                        op.kind == OpKind::Pattern ? nodes_[op.index].via : kNone;
                    if (child != kNone) {
                        parent[child] = frame.index;
                        begin[child] = static_cast<uint32_t>(order.size());
                        stack.push_back({child, 0});
                    }
                    continue;
                }
                at[frame.index] = static_cast<uint32_t>(order.size());
                order.push_back(frame.index);
                stack.pop_back();
            }
        }
        // How many of the evaluations reach each pattern: those of it and of the patterns
        // above it.
        std::vector<uint64_t> reached(n, 0);
        for (uint32_t const* top = first; top != last; ++top)
            if (nodes_[*top].via != kNone)
                ++reached[nodes_[*top].via];
        for (size_t i = order.size(); i-- > 0;) {
            uint32_t const index = order[i];
            if (parent[index] != kNone)
                reached[index] += reached[parent[index]];
        }
        for (uint32_t index : order)
            if (reached[index] > 0)
                multiplyMasters(index, reached[index]);
        // The paths, in the order of the evaluations, from the patterns that append any.
        std::vector<uint32_t> appending;
        std::vector<uint32_t> before(order.size() + 1, 0);
        for (size_t i = 0; i < order.size(); ++i) {
            uint32_t const index = order[i];
            before[i] = static_cast<uint32_t>(appending.size());
            if (!nodes_[index].record->paths.empty() && directRanksOf(index).size() > 0)
                appending.push_back(index);
        }
        before[order.size()] = static_cast<uint32_t>(appending.size());
        for (uint32_t const* top = first; top != last && !paths_.full(); ++top) {
            uint32_t const index = nodes_[*top].via;
            if (index == kNone)
                continue;
            for (uint32_t i = before[begin[index]]; i < before[at[index] + 1] && !paths_.full();
                 ++i) {
                FeatureRecord const& pattern = *nodes_[appending[i]].record;
                for (uint32_t rank : directRanksOf(appending[i]))
                    paths_.append(masterAt(rank), pattern);
            }
        }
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
    struct Node {
        FeatureRecord* record;
        uint32_t opBegin = 0;  // its ops in `ops_`
        uint32_t opEnd = 0;
        uint32_t rankBegin = 0;  // its own masters that are not patterns, sorted, in `directRanks_`
        uint32_t rankEnd = 0;
        bool countKnown = false;
        int count = 0;
        // Epoch of the top-level evaluation whose chain holds it (exact rule) or that reached
        // it (bounded rule).
        uint32_t evaluating = 0;
        uint32_t collected = 0;  // epoch of the last collection that reached it
        // The pattern that stands for it when it is reached: a pattern that names just one
        // master, a pattern, does what that master does (`kNone`: nothing).
        uint32_t via = 0;
        // Its strongly connected part of the graph of the patterns that stand for others.
        uint32_t part = 0;
        // It names a pattern, and "CURRENT_BODY" stands after its last one, if at all.
        bool allCollected = false;
        // Some pattern that stands for others names it.
        bool named = false;
    };
    // A strongly connected part: its patterns in `partNodes_`, and once gathered, the ranks
    // of what it reaches in `memo_`.
    struct Part {
        uint32_t nodeBegin = 0;
        uint32_t nodeEnd = 0;
        uint32_t memoBegin = 0;
        uint32_t memoEnd = 0;
    };
    static constexpr uint32_t kNone = UINT32_MAX;
    struct PlainMaster {
        std::wstring const* key;
        FeatureRecord* record;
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
                } else if (found->second->kind == kPatternKind) {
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
    // finds what stands for each pattern.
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
        findStandIns();
        findParts();
    }

    // The strongly connected parts of the patterns that stand for others (Tarjan's), numbered
    // so that a part reaches only parts of lower numbers; and whether they form a forest.
    void findParts() {
        size_t const n = nodes_.size();
        parts_.clear();
        partNodes_.clear();
        memo_.clear();
        gathered_ = 0;
        memoOff_ = false;
        forest_ = true;
        std::vector<uint32_t> number(n, kNone);
        std::vector<uint32_t> low(n, 0);
        std::vector<uint8_t> open(n, 0);
        std::vector<uint32_t> stack;
        std::vector<Frame> calls;
        uint32_t counter = 0;
        for (uint32_t index = 0; index < n; ++index) {
            Node& node = nodes_[index];
            node.named = false;
            node.part = kNone;
            bool bodyBefore = false;
            node.allCollected = false;
            for (Op const& op : opsOf(index)) {
                if (op.kind == OpKind::CurrentBody) {
                    bodyBefore = true;
                } else if (op.kind == OpKind::Pattern) {
                    node.allCollected = !bodyBefore;
                }
            }
        }
        for (uint32_t root = 0; root < n; ++root) {
            if (nodes_[root].via != root || number[root] != kNone)
                continue;
            auto enter = [&](uint32_t index) {
                number[index] = low[index] = counter++;
                open[index] = 1;
                stack.push_back(index);
                calls.push_back({index, 0});
            };
            enter(root);
            while (!calls.empty()) {
                uint32_t const index = calls.back().index;
                View<Op> const ops = opsOf(index);
                if (calls.back().pos < ops.size()) {
                    Op const op = ops.begin()[calls.back().pos++];
                    uint32_t const next = op.kind == OpKind::Pattern ? nodes_[op.index].via : kNone;
                    if (next == kNone)
                        continue;
                    if (nodes_[next].named || next == index)
                        forest_ = false;
                    nodes_[next].named = true;
                    if (number[next] == kNone)
                        enter(next);
                    else if (open[next])
                        low[index] = std::min(low[index], number[next]);
                    continue;
                }
                calls.pop_back();
                if (!calls.empty()) {
                    uint32_t const caller = calls.back().index;
                    low[caller] = std::min(low[caller], low[index]);
                }
                if (low[index] != number[index])
                    continue;
                Part part;
                part.nodeBegin = static_cast<uint32_t>(partNodes_.size());
                uint32_t member;
                do {
                    member = stack.back();
                    stack.pop_back();
                    open[member] = 0;
                    nodes_[member].part = static_cast<uint32_t>(parts_.size());
                    partNodes_.push_back(member);
                } while (member != index);
                part.nodeEnd = static_cast<uint32_t>(partNodes_.size());
                if (part.nodeEnd - part.nodeBegin > 1)
                    forest_ = false;
                parts_.push_back(part);
            }
        }
        partMark_.assign(parts_.size(), kNone);
    }

    // The part whose reach is the master set of a top-level evaluation that collects all
    // the pattern masters of `top`.
    uint32_t reachedPart(uint32_t top) const {
        uint32_t const via = nodes_[top].via;
        return via == kNone ? kNone : nodes_[via].part;
    }

    // Gathers the reach of the parts up to `part`, each from its own patterns and the parts
    // below it. False when the kept sets would exceed their budget.
    bool keepCollected(uint32_t part) {
        std::vector<uint32_t> ranks;
        while (!memoOff_ && gathered_ <= part) {
            uint32_t const id = gathered_++;
            Part& p = parts_[id];
            ranks.clear();
            for (uint32_t i = p.nodeBegin; i < p.nodeEnd; ++i) {
                for (Op const& op : opsOf(partNodes_[i])) {
                    if (op.kind == OpKind::Plain) {
                        ranks.push_back(rankOf_[op.index]);
                    } else if (op.kind == OpKind::Pattern && nodes_[op.index].via != kNone) {
                        uint32_t const below = nodes_[nodes_[op.index].via].part;
                        if (below == id || partMark_[below] == id)
                            continue;
                        partMark_[below] = id;
                        Part const& b = parts_[below];
                        ranks.insert(ranks.end(), memo_.begin() + b.memoBegin,
                                     memo_.begin() + b.memoEnd);
                    }
                }
            }
            sortUnique(ranks);
            if (memo_.size() + ranks.size() > kCollectedMemo) {
                memoOff_ = true;
                std::vector<uint32_t>().swap(memo_);
                break;
            }
            p.memoBegin = static_cast<uint32_t>(memo_.size());
            memo_.insert(memo_.end(), ranks.begin(), ranks.end());
            p.memoEnd = static_cast<uint32_t>(memo_.size());
        }
        return !memoOff_;
    }

    // The one master of a pattern whose masters are a single pattern, else `kNone`.
    uint32_t onlyMaster(uint32_t index) const {
        uint32_t only = kNone;
        size_t masters = 0;
        for (Op const& op : opsOf(index)) {
            if (op.kind == OpKind::CurrentBody)
                continue;
            if (++masters > 1 || op.kind != OpKind::Pattern)
                return kNone;
            only = op.index;
        }
        return only;
    }

    // Follows each pattern's single masters down to the first pattern that does more. Such a
    // pattern adds no master and updates none itself, so reaching it is reaching its master,
    // both when masters are collected and when it is evaluated; a long chain of them is then
    // passed in one step. Where they form a cycle, reaching them does nothing.
    void findStandIns() {
        enum : uint8_t { kNew, kOpen, kDone };
        std::vector<uint8_t> state(nodes_.size(), kNew);
        std::vector<uint32_t> passed;
        for (uint32_t first = 0; first < nodes_.size(); ++first) {
            uint32_t index = first;
            uint32_t master = kNone;
            while (state[index] == kNew && (master = onlyMaster(index)) != kNone) {
                state[index] = kOpen;
                passed.push_back(index);
                index = master;
            }
            uint32_t via = kNone;
            if (state[index] == kDone) {
                via = nodes_[index].via;
            } else if (state[index] == kNew) {
                state[index] = kDone;
                nodes_[index].via = via = index;
            }
            for (uint32_t p : passed) {
                state[p] = kDone;
                nodes_[p].via = via;
            }
            passed.clear();
        }
    }

    FeatureRecord& masterAt(uint32_t rank) const { return *plain_[byRank_[rank]].record; }

    // The masters of a pattern multiplied by its count, once for each of `times` updates.
    void multiplyMasters(uint32_t index, uint64_t times) {
        int const factor = wrappingPower(instances(index), times);
        for (uint32_t rank : directRanksOf(index)) {
            FeatureRecord& master = masterAt(rank);
            master.instanceCount = wrappingMultiply(master.instanceCount, factor);
        }
    }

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
                n.evaluating = n.collected = 0;
            epoch_ = 1;
        }
    }

    // Gathers the masters under a pattern: its own, and those of the patterns among them.
    void collect(uint32_t start, std::vector<uint32_t>& ranks, std::vector<uint32_t>* absentIds,
                 bool& absent) {
        if (!enterCollect(start))
            return;
        while (!pending_.empty()) {
            uint32_t const index = pending_.back();
            pending_.pop_back();
            for (Op const& op : opsOf(index)) {
                if (op.kind == OpKind::Pattern) {
                    enterCollect(op.index);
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

    bool enterCollect(uint32_t index) {
        index = nodes_[index].via;
        if (index == kNone || nodes_[index].collected == epoch_)
            return false;
        nodes_[index].collected = epoch_;
        pending_.push_back(index);
        return true;
    }

    // Evaluation of a master pattern while "CURRENT_BODY" holds: its pattern masters are
    // evaluated first, in attribute order, then `done` runs for it. False when `done` asked
    // to stop.
    template <typename Done>
    bool evaluateNested(uint32_t start, Done done) {
        enterNested(start);
        while (!frames_.empty()) {
            Frame& frame = frames_.back();
            View<Op> const ops = opsOf(frame.index);
            if (frame.pos < ops.size()) {
                Op const op = ops.begin()[frame.pos++];
                if (op.kind == OpKind::Pattern)
                    enterNested(op.index);
                continue;
            }
            uint32_t const index = frame.index;
            frames_.pop_back();
            // The exact rule enters a pattern again once it has left the chain.
            if (!bounded_)
                nodes_[index].evaluating = 0;
            if (!done(index)) {
                frames_.clear();
                return false;
            }
        }
        return true;
    }

    void enterNested(uint32_t index) {
        index = nodes_[index].via;
        if (index == kNone || nodes_[index].evaluating == epoch_)
            return;
        nodes_[index].evaluating = epoch_;
        frames_.push_back({index, 0});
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
            updateMaster(masterAt(*rank), pattern, total, currentBody, nested, paths_);
    }

    int infoCode_;
    FeatureTable const& table_;
    PathAllowance& paths_;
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
    std::vector<Part> parts_;
    std::vector<uint32_t> partNodes_;
    std::vector<uint32_t> partMark_;  // the part last gathered that took its reach
    std::vector<uint32_t> memo_;      // the kept reaches of the parts
    uint32_t gathered_ = 0;           // parts below it are gathered
    bool memoOff_ = false;
    bool forest_ = true;
    bool prepared_ = false;
    bool bounded_ = false;
    uint32_t epoch_ = 0;
    std::vector<uint32_t> ranks_;
    std::vector<uint32_t> pending_;
    std::vector<Frame> frames_;
};

}  // namespace

size_t patternPathBytes(HPS::ComponentPath const& path) {
    size_t const held = path.Size() * sizeof(HPS::Component);
    // An allocation carries about two words of its own.
    return sizeof(HPS::ComponentPath) + (held > 0 ? held + 2 * sizeof(void*) : 0);
}

bool hasPatterns(std::shared_ptr<qrxsg::SCFeatures> const& features) {
    if (!features)
        return false;
    auto it = features->kindCounts.find(kPatternKind);
    return it != features->kindCounts.end() && it->second != 0;
}

void applyPatternCounts(int infoCode, std::shared_ptr<qrxsg::SCFeatures> const& features) {
    if (!features)
        return;
    size_t pathsLeft = kPatternPathBudget;
    for (auto const& component : features->components) {
        // The step changes records, never a table, so it walks the schema's own table.
        FeatureTable const& table = component.features;
        bool currentBody = false;
        bool nested = false;
        bool any = false;
        for (auto const& entry : table)
            any = any || (entry.second && entry.second->kind == kPatternKind);
        if (!any)
            continue;
        // The component's allowance for paths is fixed as its turn begins.
        PathAllowance paths(std::min(kComponentPathBudget, pathsLeft));
        PatternGraph graph(infoCode, table, paths);
        std::vector<uint32_t> tops = graph.patternEntries();
        graph.chooseRule(tops, currentBody);
        size_t next = 0;
        for (; next < tops.size(); ++next) {
            // Under both flags every update multiplies. On a forest, or under the bounded rule
            // once no path is appended any more, the rest is done at once.
            if (currentBody && nested && (graph.forest() || (graph.bounded() && paths.full())))
                break;
            graph.evaluate(tops[next], currentBody, nested);
        }
        if (next < tops.size() && graph.forest())
            graph.evaluateForest(tops.data() + next, tops.data() + tops.size());
        else if (next < tops.size())
            graph.countReached(tops.data() + next, tops.data() + tops.size());
        pathsLeft -= paths.used();
    }
}

void applyPattern(int infoCode, FeatureTable const& table,
                  std::shared_ptr<qrxsg::FeatureRecord> const& pattern, bool& currentBody,
                  bool& nested) {
    if (!pattern)
        return;
    PathAllowance paths(kComponentPathBudget);
    PatternGraph graph(infoCode, table, paths);
    uint32_t const top = graph.node(pattern.get());
    graph.chooseRule({top}, currentBody);
    graph.evaluate(top, currentBody, nested);
}

void collectPatternMasters(FeatureTable const& table,
                           std::shared_ptr<qrxsg::FeatureRecord> const& pattern,
                           PatternMasterSet& masters) {
    if (!pattern)
        return;
    PathAllowance none(0);
    PatternGraph graph(0, table, none);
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
    PathAllowance paths(kComponentPathBudget);
    for (std::wstring const& key : masters) {
        auto found = table.find(key);
        if (found != table.end() && found->second)
            updateMaster(*found->second, *pattern, total, currentBody, nested, paths);
    }
}
