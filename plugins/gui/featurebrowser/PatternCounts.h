#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include <qrxsg/SCFeatures.h>

#include "Utf16Order.h"

// The pattern step: raises the instance counts of the features that patterns repeat.

// A component's feature table: feature key to record.
using FeatureTable = decltype(qrxsg::ComponentFeatures::features);
// The keys of a pattern's masters, in ascending order of their UTF-16 code units.
using PatternMasterSet = std::set<std::wstring, Utf16Less>;

// The step's budgets. Beyond kExactWorkBudget of work (nested evaluations, masters walked and
// paths appended) a component takes the bounded rule, under which a nested pattern is
// evaluated once per top-level evaluation. The paths that the step appends to masters are
// held to kPatternPathBudget over the whole schema, and to kComponentPathBudget for one
// component (or for one call of applyPattern or updatePatternMasters), counted in
// patternPathBytes. Counts are always exact.
constexpr uint64_t kExactWorkBudget = 1000000;
constexpr size_t kComponentPathBudget = size_t(32) << 20;
constexpr size_t kPatternPathBudget = size_t(128) << 20;

// The memory that one copy of the path takes: the path and its components' handles, and the
// allocation that holds them.
size_t patternPathBytes(HPS::ComponentPath const& path);

// True when the schema counts any pattern features.
bool hasPatterns(std::shared_ptr<qrxsg::SCFeatures> const& features);

// Runs the step over every component of the schema, in place.
void applyPatternCounts(int infoCode, std::shared_ptr<qrxsg::SCFeatures> const& features);

// Evaluates one pattern of the table and updates its masters. The two flags belong to the
// component's turn and carry over from one pattern to the next.
void applyPattern(int infoCode, FeatureTable const& table,
                  std::shared_ptr<qrxsg::FeatureRecord> const& pattern, bool& currentBody,
                  bool& nested);

// Adds the masters of `pattern`, and of the patterns among them, to `masters`.
void collectPatternMasters(FeatureTable const& table,
                           std::shared_ptr<qrxsg::FeatureRecord> const& pattern,
                           PatternMasterSet& masters);

// The number of instances that the pattern makes, from its attribute groups.
int patternInstanceCount(int infoCode, std::shared_ptr<qrxsg::FeatureRecord> const& pattern);

// Writes the total into the masters of the set that the table holds and gives them the
// pattern's paths.
void updatePatternMasters(std::shared_ptr<qrxsg::FeatureRecord> const& pattern,
                          FeatureTable const& table, PatternMasterSet const& masters, int total,
                          bool currentBody, bool nested);
