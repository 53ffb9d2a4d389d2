#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <algorithm>
#include <functional>
#include <random>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <sim/features.h>

#include "PatternCounts.h"
#include "nested_pattern_models.h"

namespace {

using qrxsg::FeatureRecord;
using sim::Feature;

std::vector<std::wstring> pathNames(FeatureRecord const& record) {
    std::vector<std::wstring> names;
    for (auto const& path : record.paths)
        names.push_back(path.GetComponents().at(0).GetName());
    return names;
}

// ---- worked examples and edge cases over a whole schema

struct StepCase {
    const char* name;
    std::function<void(sim::FeatureSchema&)> model;
    int infoCode;
    // Expected instance counts: component entry name and key to count.
    std::map<std::pair<std::wstring, std::wstring>, int> counts;
};

class PatternStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(PatternStep, GivesTheCounts) {
    StepCase const& c = GetParam();
    sim::FeatureSchema model;
    c.model(model);
    applyPatternCounts(c.infoCode, model.schema());
    for (auto const& [where, count] : c.counts) {
        auto record = model.record(where.first, where.second);
        ASSERT_TRUE(record) << std::string(where.second.begin(), where.second.end());
        EXPECT_EQ(record->instanceCount, count)
            << std::string(where.second.begin(), where.second.end());
    }
}

const std::wstring kBody = L"Body";

StepCase one(const char* name, std::vector<Feature> features, std::map<std::wstring, int> counts,
             int infoCode = 1) {
    StepCase c{
        name, [features](sim::FeatureSchema& m) { m.component(kBody, features); }, infoCode, {}};
    for (auto const& [key, count] : counts)
        c.counts[{kBody, key}] = count;
    return c;
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamplesAndEdges, PatternStep,
    ::testing::Values(
        one("OnePatternSetsItsMaster",
            {sim::hole(L"H1"), sim::pattern(L"P").master(L"H1").instances({6})}, {{L"H1", 6}}),
        one("ASecondPatternAddsToACountAboveOne",
            {sim::hole(L"H1"), sim::pattern(L"P").master(L"H1").instances({6}),
             sim::pattern(L"Q").master(L"H1").instances({4})},
            {{L"H1", 10}}),
        one("NestedMasterPatternFirst",
            {sim::hole(L"H1"), sim::pattern(L"P1").master(L"H1").instances({3}),
             sim::pattern(L"P2").master(L"P1").instances({2})},
            {{L"H1", 6}}),
        one("NestedPatternsInTheOtherOrder",
            {sim::hole(L"H1"), sim::pattern(L"P2").master(L"P1").instances({2}),
             sim::pattern(L"P1").master(L"H1").instances({3})},
            {{L"H1", 3}}),
        one("InstanceInformationTwiceWithInfoCodeZero",
            {sim::hole(L"H1"), sim::pattern(L"P").master(L"H1").group(
                                   {{L"Pattern_Type", {sim::text(L"InstanceInformation")}},
                                    {L"Pattern_Type", {sim::text(L"InstanceInformation")}}})},
            {{L"H1", 3}}, 0),
        one("CurrentBodyTakesThePatternsOwnCount",
            {sim::hole(L"H1"), sim::pattern(L"P").currentBody().master(L"H1").instances({5})},
            {{L"H1", 5}}),
        one("MasterNamedByNoRecordChangesNothing",
            {sim::hole(L"H1").count(4), sim::pattern(L"P").master(L"H9").instances({6})},
            {{L"H1", 4}}),
        one("NoCountWithInfoCodeOneGivesZeroToSmallCounts",
            {sim::hole(L"H1"), sim::hole(L"H2").count(5),
             sim::pattern(L"P").master(L"H1").master(L"H2")},
            {{L"H1", 0}, {L"H2", 5}}),
        one("NoCountWithInfoCodeZeroCountsOne",
            {sim::hole(L"H1"), sim::pattern(L"P").master(L"H1")}, {{L"H1", 1}}, 0),
        // A master that is not a pattern gives no nesting; its count is that of the record.
        one("MasterOfAnotherKindIsAPlainMaster",
            {sim::fillet(L"F1").count(0), sim::pattern(L"P").master(L"F1").instances({2, 3})},
            {{L"F1", 5}}),
        // CURRENT_BODY after "PatternMaster": P1 is collected, not evaluated again, yet the flag
        // makes the update multiply: 3 x 2. And it holds for the later pattern P3: x 4.
        one("CurrentBodyAfterTheMasterDoesNotRecurse",
            {sim::hole(L"H1"), sim::pattern(L"P1").master(L"H1").instances({3}),
             sim::pattern(L"P2").master(L"P1").currentBody().instances({2}),
             sim::pattern(L"P3").master(L"H1").instances({4})},
            {{L"H1", 24}}),
        // Before the master, P1 is evaluated again: 3 x 3; P2 itself has no plain master.
        one("CurrentBodyBeforeTheMasterRecurses",
            {sim::hole(L"H1"), sim::pattern(L"P1").master(L"H1").instances({3}),
             sim::pattern(L"P2").currentBody().master(L"P1").instances({2})},
            {{L"H1", 9}}),
        // Names and the master type are matched exactly: P names only P1, and is no
        // current-body pattern. So P1's masters are collected, {H2}: 2 x 3.
        one("OnlyTheExactNamesAndMasterTypeCount",
            {sim::hole(L"H1").count(4), sim::hole(L"H2"),
             sim::pattern(L"P1").master(L"H2").instances({3}),
             sim::pattern(L"P")
                 .attr(L"PatternMaster ", {sim::text(L"H1")})
                 .attr(L"patternmaster", {sim::text(L"H1")})
                 .attr(L"PatternMasterType", {sim::text(L"current_body"), sim::text(L"BODY")})
                 .master(L"P1")
                 .instances({2})},
            {{L"H1", 4}, {L"H2", 6}}),
        one("CountsWrapAroundAtTheLimits",
            {sim::hole(L"H1").count(INT_MAX), sim::hole(L"H2").count(INT_MIN),
             sim::pattern(L"P").master(L"H1").instances({INT_MAX, 2}),
             sim::pattern(L"Q").currentBody().master(L"H2").instances({INT_MIN, INT_MIN})},
            // H1: INT_MAX + (INT_MAX + 2) wraps to 0. Q: total INT_MIN + INT_MIN = 0, and H2's
            // count is below 1, so it becomes 0.
            {{L"H1", 0}, {L"H2", 0}}),
        one("ProductsWrapAroundAtTheLimits",
            {sim::hole(L"H1").count(INT_MAX), sim::pattern(L"P1").master(L"H1").instances({-1}),
             sim::pattern(L"P2").master(L"P1").instances({INT_MAX})},
            // P1: total -1 <= 0 becomes -1 again, H1 (above 1) becomes INT_MAX - 1. P2: INT_MAX
            // x (INT_MAX - 1) = 2^62 - 3 x 2^31 + 2, which is -2^31 + 2 in 32 bits.
            {{L"H1", INT_MIN + 2}})),
    [](auto const& c) { return std::string(c.param.name); });

TEST(PatternStep, FlagsCarryAcrossPatternsAndStartClearForTheNextComponent) {
    sim::FeatureSchema model;
    model.component(L"A", {sim::hole(L"H1"), sim::hole(L"H2").count(5),
                           sim::pattern(L"P1").master(L"H1").instances({3}),
                           sim::pattern(L"P2").master(L"P1").instances({2}),
                           sim::pattern(L"P3").master(L"H2").instances({4})});
    model.component(L"B",
                    {sim::hole(L"H2").count(5), sim::pattern(L"P3").master(L"H2").instances({4})});
    applyPatternCounts(1, model.schema());
    // In A the nested flag of P2 still holds for P3: H2 becomes the total.
    EXPECT_EQ(model.record(L"A", L"H2")->instanceCount, 4);
    // In B it starts clear: 5 + 4.
    EXPECT_EQ(model.record(L"B", L"H2")->instanceCount, 9);
}

TEST(PatternStep, MastersReceiveThePathsOfTheirPatternsInOrder) {
    sim::FeatureSchema model;
    model.component(kBody, {sim::hole(L"H1").path(L"own"),
                            sim::pattern(L"P").master(L"H1").instances({2}).path(L"p1").path(L"p2"),
                            sim::pattern(L"Q").master(L"H1").instances({3}).path(L"q")});
    applyPatternCounts(1, model.schema());
    auto h1 = model.record(kBody, L"H1");
    EXPECT_EQ(pathNames(*h1), (std::vector<std::wstring>{L"own", L"p1", L"p2", L"q"}));
    // Patterns keep their own paths.
    EXPECT_EQ(pathNames(*model.record(kBody, L"P")), (std::vector<std::wstring>{L"p1", L"p2"}));
}

// The total of a nested pattern is multiplied by the count of the first master of its set
// that the table holds, the set being in ascending order of UTF-16 code units.
TEST(PatternStep, NestedTotalMultipliesByTheFirstHeldMasterInUtf16Order) {
    // U+10400 is the pair D801 DC00 in UTF-16, before U+FF21, though its UTF-32 value is larger.
    std::wstring const supplementary = L"\U00010400";
    std::wstring const fullwidth = L"\uFF21";
    sim::FeatureSchema model;
    model.component(kBody,
                    {sim::hole(fullwidth).count(7), sim::hole(supplementary).count(5),
                     sim::pattern(L"P").master(L"Q").instances({2}),
                     sim::pattern(L"Q").master(fullwidth).master(supplementary).master(L"0gone")});
    bool currentBody = false;
    bool nested = false;
    FeatureTable const& table = model.schema()->components.front().features;
    applyPattern(1, table, model.record(kBody, L"P"), currentBody, nested);
    EXPECT_TRUE(nested);
    EXPECT_FALSE(currentBody);
    EXPECT_EQ(model.record(kBody, supplementary)->instanceCount, 10);
    EXPECT_EQ(model.record(kBody, fullwidth)->instanceCount, 10);
}

// A key whose table entry holds no record names a master without a record.
TEST(PatternStep, AnEntryWithoutARecordIsNoMaster) {
    sim::FeatureSchema model;
    model.component(kBody, {sim::hole(L"H1").count(5),
                            sim::pattern(L"P").master(L"N").master(L"H1").instances({2})});
    model.schema()->components.front().features[L"N"] = nullptr;
    applyPatternCounts(1, model.schema());
    EXPECT_EQ(model.record(kBody, L"H1")->instanceCount, 7);
}

TEST(PatternStep, HasPatternsReadsTheKindCount) {
    EXPECT_FALSE(hasPatterns(nullptr));
    auto features = std::make_shared<qrxsg::SCFeatures>();
    EXPECT_FALSE(hasPatterns(features));
    features->kindCounts[qrxsg::kHole] = 3;
    EXPECT_FALSE(hasPatterns(features));
    features->kindCounts[qrxsg::kPattern] = 0;
    EXPECT_FALSE(hasPatterns(features));
    features->kindCounts[qrxsg::kPattern] = -2;
    EXPECT_TRUE(hasPatterns(features));
    applyPatternCounts(0, nullptr);
}

// ---- the operations one by one

struct CountCase {
    const char* name;
    std::vector<qrxsg::FeatureAttributes> groups;
    int infoCode;
    int expected;
};

class PatternInstanceCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(PatternInstanceCount, SumsTheGroups) {
    auto pattern = std::make_shared<FeatureRecord>();
    pattern->kind = qrxsg::kPattern;
    pattern->attributeGroups = GetParam().groups;
    EXPECT_EQ(patternInstanceCount(GetParam().infoCode, pattern), GetParam().expected);
}

qrxsg::FeatureAttribute patternType(std::vector<std::wstring> values) {
    qrxsg::FeatureAttribute attribute{L"Pattern_Type", {}};
    for (auto& v : values)
        attribute.values.push_back(sim::text(v));
    return attribute;
}

qrxsg::FeatureAttribute count(std::vector<qrxsg::FeatureValue> values) {
    return {L"Count", std::move(values)};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PatternInstanceCount,
    ::testing::Values(
        CountCase{"NoGroupsInfoCodeZero", {}, 0, 1}, CountCase{"NoGroupsInfoCodeOne", {}, 1, 0},
        CountCase{"NoGroupsInfoCodeTwo", {}, 2, 0},
        CountCase{"NoGroupsInfoCodeNegative", {}, -1, 0},
        CountCase{"CountListSums", {{count({sim::ints({2, 3})})}}, 1, 5},
        CountCase{"CountListsAcrossGroups",
                  {{count({sim::ints({2}), sim::ints({3})})}, {count({sim::ints({4})})}},
                  0,
                  9},
        CountCase{"ShortListAddsOnlyWhatItHolds", {{count({sim::ints(3, {2, 3})})}}, 1, 5},
        CountCase{"ElementCountBelowTheElements", {{count({sim::ints(1, {2, 3})})}}, 1, 2},
        CountCase{"NegativeElementCountAddsNothing", {{count({sim::ints(-1, {2, 3})})}}, 0, 1},
        CountCase{"EmptyCountListIsNoCount", {{count({sim::ints({})})}}, 0, 1},
        CountCase{"CountOfOtherKindsIsIgnored",
                  {{count({sim::reals({4.0}), sim::text(L"4"), sim::texts({L"4"})})}},
                  0,
                  1},
        CountCase{"LastTextDecidesInstanceInformation",
                  {{patternType({L"Linear", L"InstanceInformation"})}},
                  1,
                  1},
        CountCase{
            "LastTextLinearCountsNone", {{patternType({L"InstanceInformation", L"Linear"})}}, 1, 0},
        CountCase{"InstanceInformationBeforeTheFirstCount",
                  {{patternType({L"InstanceInformation"}), count({sim::ints({4})})}},
                  1,
                  5},
        CountCase{"InstanceInformationAfterACount",
                  {{count({sim::ints({4})}), patternType({L"InstanceInformation"})}},
                  1,
                  4},
        CountCase{
            "InstanceInformationIsCaseSensitive", {{patternType({L"instanceinformation"})}}, 1, 0},
        CountCase{"CountIsCaseSensitive", {{{L"count", {sim::ints({4})}}}}, 1, 0},
        CountCase{"SumWrapsAround", {{count({sim::ints({INT_MAX, INT_MAX, 3})})}}, 1, 1}),
    [](auto const& c) { return std::string(c.param.name); });

struct UpdateCase {
    const char* name;
    int count;
    bool currentBody;
    bool nested;
    int expected;
};

class UpdatePatternMasters : public ::testing::TestWithParam<UpdateCase> {};

TEST_P(UpdatePatternMasters, WritesTheTotal) {
    UpdateCase const& c = GetParam();
    sim::FeatureSchema model;
    model.component(kBody,
                    {sim::hole(L"H1").count(c.count).path(L"own"), sim::pattern(L"P").path(L"p")});
    FeatureTable const& table = model.schema()->components.front().features;
    updatePatternMasters(model.record(kBody, L"P"), table, {L"H1", L"absent"}, 3, c.currentBody,
                         c.nested);
    auto h1 = model.record(kBody, L"H1");
    EXPECT_EQ(h1->instanceCount, c.expected);
    EXPECT_EQ(pathNames(*h1), (std::vector<std::wstring>{L"own", L"p"}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UpdatePatternMasters,
    ::testing::Values(UpdateCase{"CountOneBecomesTheTotal", 1, false, false, 3},
                      UpdateCase{"CountBelowOneBecomesTheTotal", -4, false, false, 3},
                      UpdateCase{"LargerCountAdds", 5, false, false, 8},
                      UpdateCase{"CurrentBodyAloneAdds", 5, true, false, 8},
                      UpdateCase{"NestedReplaces", 5, false, true, 3},
                      UpdateCase{"NestedAndCurrentBodyMultiply", 5, true, true, 15}),
    [](auto const& c) { return std::string(c.param.name); });

TEST(CollectPatternMasters, GathersMastersUnderNestedPatterns) {
    sim::FeatureSchema model;
    model.component(kBody, {sim::hole(L"H1"), sim::hole(L"H2"),
                            sim::pattern(L"P1").master(L"H1").master(L"gone"),
                            sim::pattern(L"P2").master(L"P1").master(L"H2"),
                            sim::pattern(L"P3").master(L"P2").master(L"P1")});
    FeatureTable const& table = model.schema()->components.front().features;
    PatternMasterSet masters{L"kept"};
    collectPatternMasters(table, model.record(kBody, L"P3"), masters);
    EXPECT_EQ(masters, (PatternMasterSet{L"H1", L"H2", L"gone", L"kept"}));
    // Collecting changes no record.
    EXPECT_EQ(model.record(kBody, L"H1")->instanceCount, 1);
}

// ---- nested patterns reached more than once

struct SharedCase {
    const char* name;
    std::vector<Feature> features;
    int h;
    std::vector<std::wstring> paths;
};

class SharedNestedPatterns : public ::testing::TestWithParam<SharedCase> {};

// Every pattern that updates a master has a count, so the file-information code changes
// nothing.
TEST_P(SharedNestedPatterns, AreEvaluatedOnEveryRoad) {
    for (int infoCode : {0, 1}) {
        SCOPED_TRACE(infoCode);
        sim::FeatureSchema model;
        model.component(kBody, GetParam().features);
        applyPatternCounts(infoCode, model.schema());
        auto h = model.record(kBody, L"H");
        EXPECT_EQ(h->instanceCount, GetParam().h);
        EXPECT_EQ(pathNames(*h), GetParam().paths);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Models, SharedNestedPatterns,
    ::testing::Values(
        // T evaluates C through A and through B: x 2 x 2; then A, B and C each x 2 again.
        SharedCase{"DiamondUnderCurrentBody",
                   {sim::hole(L"H").path(L"h"),
                    sim::pattern(L"T").currentBody().master(L"A").master(L"B").instances({2}),
                    sim::pattern(L"A").master(L"C").instances({2}),
                    sim::pattern(L"B").master(L"C").instances({2}),
                    sim::pattern(L"C").master(L"H").instances({2}).path(L"c")},
                   32,
                   {L"h", L"c", L"c", L"c", L"c", L"c"}},
        // P evaluates M twice: 3 x 3 x 3.
        SharedCase{"MasterNamedTwiceUnderCurrentBody",
                   {sim::hole(L"H").path(L"h"),
                    sim::pattern(L"P").currentBody().master(L"M").master(L"M").instances({3}),
                    sim::pattern(L"M").master(L"H").instances({3}).path(L"m")},
                   27,
                   {L"h", L"m", L"m", L"m"}},
        // Masters first: C 2, A 2 x 2, B 2 x 4 (collected), then T evaluates C twice: 8 x 2 x 2.
        SharedCase{
            "DiamondMastersFirst",
            {sim::hole(L"H").path(L"h"), sim::pattern(L"C").master(L"H").instances({2}).path(L"c"),
             sim::pattern(L"A").master(L"C").instances({2}).path(L"a"),
             sim::pattern(L"B").master(L"C").instances({2}).path(L"b"),
             sim::pattern(L"T").currentBody().master(L"A").master(L"B").instances({2})},
            32,
            {L"h", L"c", L"a", L"b", L"c", L"c"}},
        // S names only the pattern C: evaluated, it passes C on and its own count (none
        // here) plays no part. T reaches C through A and B, then A, B, S and C, each x 2.
        SharedCase{"APatternNamingOnlyAPatternPassesItOn",
                   {sim::hole(L"H").path(L"h"),
                    sim::pattern(L"T").currentBody().master(L"A").master(L"B").instances({2}),
                    sim::pattern(L"A").master(L"S").instances({2}),
                    sim::pattern(L"B").master(L"S").instances({2}),
                    sim::pattern(L"S").master(L"C").path(L"s"),
                    sim::pattern(L"C").master(L"H").instances({2}).path(L"c")},
                   64,
                   {L"h", L"c", L"c", L"c", L"c", L"c", L"c"}},
        // Collected, C's master H joins T's set once, though T reaches C on two roads: C 2,
        // A 2 x 2, B 2 x 4, T (2 + 2) x 8.
        SharedCase{
            "DiamondCollected",
            {sim::hole(L"H").path(L"h"), sim::pattern(L"C").master(L"H").instances({2}).path(L"c"),
             sim::pattern(L"A").master(L"C").instances({2}),
             sim::pattern(L"B").master(L"C").instances({2}),
             sim::pattern(L"T").master(L"A").master(L"B").instances({2}).path(L"t")},
            32,
            {L"h", L"c", L"t"}}),
    [](auto const& c) { return std::string(c.param.name); });

// ---- cycles, lattices and depth

struct CycleCase {
    const char* name;
    std::vector<Feature> features;
    int h1;
};

class PatternCycles : public ::testing::TestWithParam<CycleCase> {};

TEST_P(PatternCycles, End) {
    sim::FeatureSchema model;
    model.component(kBody, GetParam().features);
    applyPatternCounts(1, model.schema());
    EXPECT_EQ(model.record(kBody, L"H1")->instanceCount, GetParam().h1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PatternCycles,
    ::testing::Values(
        // P is its own master: the inner reach is skipped, the total 3 x H1's count 1.
        CycleCase{"SelfCycle",
                  {sim::hole(L"H1"), sim::pattern(L"P").master(L"P").master(L"H1").instances({3})},
                  3},
        CycleCase{"SelfCycleCurrentBody",
                  {sim::hole(L"H1"),
                   sim::pattern(L"P").currentBody().master(L"P").master(L"H1").instances({3})},
                  3},
        // P: Q's masters lead back to P only, so {H1} and 2 x 1. Q: P's masters give {H1},
        // 3 x 2.
        CycleCase{"TwoPatternCycle",
                  {sim::hole(L"H1"), sim::pattern(L"P").master(L"Q").master(L"H1").instances({2}),
                   sim::pattern(L"Q").master(L"P").instances({3})},
                  6},
        // P: Q is evaluated and stops at P, H1 becomes 1 x 2. Q: P is evaluated, stops at Q,
        // and multiplies H1 by its own 2.
        CycleCase{"TwoPatternCycleCurrentBody",
                  {sim::hole(L"H1"),
                   sim::pattern(L"P").currentBody().master(L"Q").master(L"H1").instances({2}),
                   sim::pattern(L"Q").master(L"P").instances({3})},
                  4},
        // C names H1 and T, which leads back to C through A and through B. Collected, a
        // pattern on the way back adds nothing: C 2, A 2 x 2, B 2 x 4. T: C is evaluated on
        // both roads, each time stopping at T, which is still being evaluated: 8 x 2 x 2.
        CycleCase{"CycleThroughSharedPatterns",
                  {sim::hole(L"H1"), sim::pattern(L"C").master(L"H1").master(L"T").instances({2}),
                   sim::pattern(L"A").master(L"C").instances({2}),
                   sim::pattern(L"B").master(L"C").instances({2}),
                   sim::pattern(L"T").currentBody().master(L"A").master(L"B").instances({2})},
                  32},
        // Q and R name only each other: evaluating or collecting them does nothing, and P
        // multiplies H1 by its own count alone.
        CycleCase{"CycleOfPatternsThatNameOnlyEachOther",
                  {sim::hole(L"H1"),
                   sim::pattern(L"P").currentBody().master(L"S").master(L"H1").instances({2}),
                   sim::pattern(L"S").master(L"Q").instances({3}),
                   sim::pattern(L"Q").master(L"R").instances({3}),
                   sim::pattern(L"R").master(L"Q").instances({3})},
                  2}),
    [](auto const& c) { return std::string(c.param.name); });

// A diamond after the lattice: D0 names H2, DA and DB name D0, DT names DA and DB.
void addDiamond(std::vector<Feature>& features) {
    features.push_back(sim::hole(L"H2"));
    features.push_back(sim::pattern(L"D0").master(L"H2").instances({3}));
    features.push_back(sim::pattern(L"DA").master(L"D0").instances({3}));
    features.push_back(sim::pattern(L"DB").master(L"D0").instances({3}));
    features.push_back(sim::pattern(L"DT").master(L"DA").master(L"DB").instances({3}));
}

// 2^40 roads lead to L0: beyond the budget, each pattern evaluates L0 once, and so does every
// other pattern of the component.
TEST(PatternLattice, PastTheBudgetTheWholeComponentTakesTheBoundedRule) {
    int const depth = 40;
    for (bool currentBody : {false, true}) {
        SCOPED_TRACE(currentBody ? "CURRENT_BODY" : "collected");
        std::vector<Feature> features = patternLattice(depth, currentBody);
        addDiamond(features);
        sim::FeatureSchema model;
        model.component(kBody, features);
        applyPatternCounts(1, model.schema());
        // Bottom: H1 = 3. Collected: each pattern of layer 1 multiplies by its count 1 (one
        // master pattern), each higher one by 2 (two master patterns). CURRENT_BODY: every
        // later pattern evaluates L0 once more, x 3.
        uint32_t expected = 3;
        int const above = 2 * depth;
        for (int i = 0; i < above; ++i)
            expected *= currentBody ? 3u : (i < 2 ? 1u : 2u);
        EXPECT_EQ(static_cast<uint32_t>(model.record(kBody, L"H1")->instanceCount), expected);
        EXPECT_EQ(model.record(kBody, L"H1")->paths.size(), currentBody ? 1u + above : 1u);
        // The diamond, with both flags carried over from the lattice: D0 3, DA and DB x 3
        // each, and DT evaluates D0 once (243 where it takes both roads). Collected: D0 3, DA 3 x
        // 3, DB 3 x 9, DT (3 + 3) x 27.
        EXPECT_EQ(model.record(kBody, L"H2")->instanceCount, currentBody ? 81 : 162);
    }
}

// The budget is the component's own: a lattice past it leaves the next component exact.
TEST(PatternLattice, TheNextComponentKeepsEveryRoad) {
    sim::FeatureSchema model;
    model.component(kBody, patternLattice(40, true));
    model.component(L"Next",
                    {sim::hole(L"H2"), sim::pattern(L"D0").master(L"H2").instances({3}),
                     sim::pattern(L"DA").master(L"D0").instances({3}),
                     sim::pattern(L"DB").master(L"D0").instances({3}),
                     sim::pattern(L"DT").currentBody().master(L"DA").master(L"DB").instances({3})});
    applyPatternCounts(1, model.schema());
    // D0 3, DA 3 x 3, DB 3 x 9; DT evaluates D0 on both roads: 27 x 3 x 3 (81 on one).
    EXPECT_EQ(model.record(L"Next", L"H2")->instanceCount, 243);
}

// Within the budget every road is evaluated: layer k reaches L0 by 2^(k-1) roads from each
// of its two patterns, and each reach multiplies H1 by 3 and gives it L0's path.
TEST(PatternLattice, WithinTheBudgetEveryRoadIsEvaluated) {
    int const depth = 8;
    std::vector<Feature> features = patternLattice(depth, true);
    addDiamond(features);
    sim::FeatureSchema model;
    model.component(kBody, features);
    applyPatternCounts(1, model.schema());
    uint32_t const reaches = 1 + 2 * ((1u << depth) - 1);
    uint32_t expected = 1;
    for (uint32_t i = 0; i < reaches; ++i)
        expected *= 3u;
    EXPECT_EQ(static_cast<uint32_t>(model.record(kBody, L"H1")->instanceCount), expected);
    EXPECT_EQ(model.record(kBody, L"H1")->paths.size(), reaches);
    EXPECT_EQ(model.record(kBody, L"H2")->instanceCount, 243);
}

// The chain; `shared` adds a pattern at the end that names P0 as well.
sim::FeatureSchema chain(int depth, bool currentBody, bool shared) {
    std::vector<Feature> features = patternChain(depth, currentBody);
    if (shared)
        features.push_back(sim::pattern(L"Z").master(L"P0").instances({1}));
    sim::FeatureSchema model;
    model.component(kBody, features);
    return model;
}

class PatternChain : public ::testing::TestWithParam<bool> {};

TEST_P(PatternChain, TenThousandNestedPatternsFinish) {
    bool const currentBody = GetParam();
    int const depth = 10000;
    sim::FeatureSchema model = chain(depth, currentBody, false);
    applyPatternCounts(1, model.schema());
    auto h1 = model.record(kBody, L"H1");
    // Collected: every pattern multiplies 1 by H1's 3. CURRENT_BODY: every later pattern
    // evaluates P0 once more, multiplies H1 by 3 and gives it P0's path.
    uint32_t expected = 3;
    if (currentBody)
        for (int i = 1; i < depth; ++i)
            expected *= 3u;
    EXPECT_EQ(static_cast<uint32_t>(h1->instanceCount), expected);
    EXPECT_EQ(h1->paths.size(), currentBody ? size_t(depth) + 1 : 2u);
}

// P0 reached from the top of the chain and from a pattern of its own.
TEST_P(PatternChain, SharedBottomGivesTheCountsOfTheChain) {
    bool const currentBody = GetParam();
    int const depth = 2000;
    sim::FeatureSchema plain = chain(depth, currentBody, false);
    sim::FeatureSchema shared = chain(depth, currentBody, true);
    applyPatternCounts(1, plain.schema());
    applyPatternCounts(1, shared.schema());
    auto h1 = plain.record(kBody, L"H1");
    auto h1Shared = shared.record(kBody, L"H1");
    // Z comes last: collected, it multiplies 1 by H1; with CURRENT_BODY it evaluates P0 once
    // more.
    EXPECT_EQ(h1Shared->instanceCount,
              currentBody ? static_cast<int>(static_cast<uint32_t>(h1->instanceCount) * 3u)
                          : h1->instanceCount);
    EXPECT_EQ(h1Shared->paths.size(), h1->paths.size() + (currentBody ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(Modes, PatternChain, ::testing::Bool(),
                         [](auto const& c) { return c.param ? "CurrentBody" : "Collected"; });

// ---- against the plain recursion

// The step as the plain recursion, every reach of a nested pattern evaluated, with only what
// ends a cycle: a pattern on the current chain of evaluations is not entered again, and
// collecting masters skips the evaluated pattern and the patterns it is collecting from.
class PlainRecursion {
  public:
    PlainRecursion(int infoCode, FeatureTable const& table) : infoCode_(infoCode), table_(table) {}

    void run(bool& currentBody, bool& nested) {
        for (auto const& entry : table_)
            if (entry.second->kind == qrxsg::kPattern) {
                top_ = entry.second.get();
                reached_.clear();
                applyPattern(entry.second, currentBody, nested);
            }
    }

    // Whether some pattern was evaluated twice within one top-level evaluation.
    bool repeated() const { return repeated_; }
    long evaluations() const { return evaluations_; }

  private:
    std::shared_ptr<FeatureRecord> pattern(std::wstring const& key) const {
        auto found = table_.find(key);
        return found != table_.end() && found->second->kind == qrxsg::kPattern ? found->second
                                                                               : nullptr;
    }

    void applyPattern(std::shared_ptr<FeatureRecord> const& p, bool& currentBody, bool& nested) {
        if (!chain_.insert(p.get()).second)
            return;
        if (!reached_.insert(p.get()).second)
            repeated_ = true;
        ++evaluations_;
        PatternMasterSet masters;
        int total = 0;
        for (auto const& attribute : p->attributes) {
            for (auto const& value : attribute.values) {
                auto const* k = std::get_if<std::wstring>(&value);
                if (k == nullptr)
                    continue;
                if (attribute.name == L"PatternMasterType" && *k == L"CURRENT_BODY")
                    currentBody = true;
                if (attribute.name != L"PatternMaster")
                    continue;
                if (auto m = pattern(*k)) {
                    nested = true;
                    if (currentBody) {
                        applyPattern(m, currentBody, nested);
                    } else {
                        collect(m, masters);
                        int const c = patternInstanceCount(infoCode_, p);
                        if (c > 0)
                            total = static_cast<int>(uint32_t(total) + uint32_t(c));
                    }
                } else {
                    masters.insert(*k);
                }
            }
        }
        if (currentBody || total <= 0 || masters.empty()) {
            total = patternInstanceCount(infoCode_, p);
        } else {
            for (auto const& k : masters) {
                auto found = table_.find(k);
                if (found != table_.end()) {
                    total =
                        static_cast<int>(uint32_t(total) * uint32_t(found->second->instanceCount));
                    break;
                }
            }
        }
        updatePatternMasters(p, table_, masters, total, currentBody, nested);
        chain_.erase(p.get());
    }

    void collect(std::shared_ptr<FeatureRecord> const& m, PatternMasterSet& masters) {
        if (m.get() == top_ || !collecting_.insert(m.get()).second)
            return;
        for (auto const& attribute : m->attributes)
            if (attribute.name == L"PatternMaster")
                for (auto const& value : attribute.values)
                    if (auto const* k = std::get_if<std::wstring>(&value)) {
                        if (auto inner = pattern(*k))
                            collect(inner, masters);
                        else
                            masters.insert(*k);
                    }
        collecting_.erase(m.get());
    }

    int infoCode_;
    FeatureTable const& table_;
    FeatureRecord const* top_ = nullptr;
    std::set<FeatureRecord const*> chain_;
    std::set<FeatureRecord const*> collecting_;
    std::set<FeatureRecord const*> reached_;
    bool repeated_ = false;
    long evaluations_ = 0;
};

// The shapes of random components: each pattern named by one other at most (a forest),
// nested patterns shared by several patterns, with and without "CURRENT_BODY", and patterns
// that name any pattern, later ones and themselves included (cycles).
enum class Shape { Forest, SharedCollected, SharedCurrentBody, Cycles };

// A random component: holes, and patterns that name holes, keys of no record and other
// patterns.
std::vector<Feature> randomComponent(std::mt19937& random, Shape shape) {
    auto pick = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    bool const forest = shape == Shape::Forest;
    std::vector<Feature> features;
    for (int h = 0; h < 8; ++h)
        features.push_back(sim::hole(L"H" + std::to_wstring(h)).count(pick(4) - 1).path(L"h"));
    int const patterns = 3 + pick(20);
    std::vector<int> unnamed;
    for (int j = 0; j < patterns; ++j) {
        Feature p = sim::pattern(L"P" + std::to_wstring(j));
        bool const currentBody = shape != Shape::SharedCollected && pick(6) == 0;
        bool const bodyFirst = pick(2) == 0;
        if (currentBody && bodyFirst)
            p.currentBody();
        int const masters = pick(4);
        for (int m = 0; m < masters; ++m) {
            int const what = pick(6);
            if (shape == Shape::Cycles && what < 2) {
                p.master(L"P" + std::to_wstring(pick(patterns)));
            } else if (what < 2 && j > 0) {
                if (!forest) {
                    p.master(L"P" + std::to_wstring(pick(j)));
                } else if (!unnamed.empty()) {
                    size_t const i = static_cast<size_t>(pick(static_cast<int>(unnamed.size())));
                    p.master(L"P" + std::to_wstring(unnamed[i]));
                    unnamed.erase(unnamed.begin() + static_cast<long>(i));
                }
            } else if (what == 2) {
                p.master(L"X" + std::to_wstring(pick(3)));
            } else {
                p.master(L"H" + std::to_wstring(pick(8)));
            }
        }
        if (currentBody && !bodyFirst)
            p.currentBody();
        if (pick(4) != 0)
            p.instances({pick(5) - 1, pick(3)});
        if (pick(3) == 0)
            p.group({{L"Pattern_Type", {sim::text(L"InstanceInformation")}}});
        features.push_back(p.path(L"p" + std::to_wstring(j)));
        unnamed.push_back(j);
    }
    std::shuffle(features.begin(), features.end(), random);
    return features;
}

class AgainstPlainRecursion : public ::testing::TestWithParam<Shape> {};

TEST_P(AgainstPlainRecursion, GivesItsCountsAndPaths) {
    Shape const shape = GetParam();
    int repeated = 0;
    for (unsigned seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        std::vector<Feature> features = randomComponent(random, shape);
        int const infoCode = static_cast<int>(seed % 2);
        sim::FeatureSchema step;
        step.component(kBody, features);
        sim::FeatureSchema plain;
        plain.component(kBody, features);
        applyPatternCounts(infoCode, step.schema());
        bool currentBody = false;
        bool nested = false;
        PlainRecursion reference(infoCode, plain.schema()->components.front().features);
        reference.run(currentBody, nested);
        // Small models, far within the step's budget.
        ASSERT_LT(reference.evaluations(), 10000);
        repeated += reference.repeated() ? 1 : 0;
        for (auto const& f : features) {
            auto a = step.record(kBody, f.key());
            auto b = plain.record(kBody, f.key());
            ASSERT_EQ(a->instanceCount, b->instanceCount);
            ASSERT_EQ(pathNames(*a), pathNames(*b));
        }
    }
    // Patterns reached twice within one evaluation, where a bound would change the counts.
    if (shape == Shape::SharedCurrentBody || shape == Shape::Cycles) {
        EXPECT_GT(repeated, 30);
    }
}

INSTANTIATE_TEST_SUITE_P(Models, AgainstPlainRecursion,
                         ::testing::Values(Shape::Forest, Shape::SharedCollected,
                                           Shape::SharedCurrentBody, Shape::Cycles),
                         [](auto const& c) {
                             switch (c.param) {
                                 case Shape::Forest:
                                     return "Forests";
                                 case Shape::SharedCollected:
                                     return "SharedWithoutCurrentBody";
                                 case Shape::SharedCurrentBody:
                                     return "SharedWithCurrentBody";
                                 default:
                                     return "Cycles";
                             }
                         });

// ---- the budget of the paths appended

// The component `features`, run by the step and by the plain recursion.
struct BothRules {
    sim::FeatureSchema step;
    sim::FeatureSchema plain;
};

void runBoth(BothRules& both,
             std::vector<std::pair<std::wstring, std::vector<Feature>>> const& components) {
    for (auto const& [name, features] : components) {
        both.step.component(name, features);
        both.plain.component(name, features);
    }
    applyPatternCounts(1, both.step.schema());
    for (auto const& component : both.plain.schema()->components) {
        bool currentBody = false;
        bool nested = false;
        PlainRecursion(1, component.features).run(currentBody, nested);
    }
}

// The paths that the hole of the chain receives under "CURRENT_BODY": L(L + 1)/2 for a chain
// of L. The longest chain whose paths fit in one component's allowance.
int longestChainWithin(size_t bytes) {
    size_t const path = patternPathBytes(HPS::ComponentPath({HPS::Component(L"p")}));
    size_t const paths = bytes / path;
    int length = 1;
    while (size_t(length + 1) * size_t(length + 2) / 2 <= paths)
        ++length;
    return length;
}

struct BudgetCase {
    const char* name;
    int beyond;   // patterns beyond the longest chain within the allowance
    bool shared;  // a pattern that names H1 and P0 as well: no forest
};

class PathBudget : public ::testing::TestWithParam<BudgetCase> {};

// A chain just within one component's allowance gets every path of the rule; one just beyond
// keeps its exact counts and the first paths of the rule, up to the allowance. The next
// component starts with an allowance of its own.
TEST_P(PathBudget, CutsThePathsOfAComponentBeyondIt) {
    BudgetCase const& c = GetParam();
    int const length = longestChainWithin(kComponentPathBudget) + c.beyond;
    std::vector<Feature> features = patternChain(length, true, true);
    if (c.shared)
        features.push_back(
            sim::pattern(L"Z").master(L"H1").master(L"P0").instances({3}).path(L"z"));
    BothRules both;
    runBoth(both, {{L"Chain", features}, {L"Next", patternChain(300, true, true)}});
    size_t const path = patternPathBytes(both.step.record(L"Chain", L"P0")->paths.front());
    size_t const allowed = kComponentPathBudget / path;
    for (auto const& f : features) {
        auto a = both.step.record(L"Chain", f.key());
        auto b = both.plain.record(L"Chain", f.key());
        ASSERT_EQ(a->instanceCount, b->instanceCount);
        if (f.key() != L"H1") {
            ASSERT_EQ(pathNames(*a), pathNames(*b));
        }
    }
    std::vector<std::wstring> paths = pathNames(*both.plain.record(L"Chain", L"H1"));
    ASSERT_EQ(paths.size() - 1 > allowed, c.beyond > 0);
    if (c.beyond > 0)
        paths.resize(1 + allowed);
    EXPECT_EQ(pathNames(*both.step.record(L"Chain", L"H1")), paths);
    for (auto const& f : patternChain(300, true, true)) {
        auto a = both.step.record(L"Next", f.key());
        auto b = both.plain.record(L"Next", f.key());
        ASSERT_EQ(a->instanceCount, b->instanceCount);
        ASSERT_EQ(pathNames(*a), pathNames(*b));
    }
}

INSTANTIATE_TEST_SUITE_P(Chains, PathBudget,
                         ::testing::Values(BudgetCase{"ForestWithin", 0, false},
                                           BudgetCase{"ForestBeyond", 1, false},
                                           BudgetCase{"SharedWithin", 0, true},
                                           BudgetCase{"SharedBeyond", 1, true},
                                           // Many evaluations after the allowance is spent.
                                           BudgetCase{"SharedFarBeyond", 200, true}),
                         [](auto const& c) { return std::string(c.param.name); });

// A pattern P naming holes H0 ... and giving each the paths.
std::vector<Feature> wideComponent(size_t holes) {
    std::vector<Feature> features;
    Feature p = sim::pattern(L"P");
    for (size_t h = 0; h < holes; ++h) {
        features.push_back(sim::hole(L"H" + std::to_wstring(h)));
        p.master(L"H" + std::to_wstring(h));
    }
    features.push_back(p.instances({2}));
    return features;
}

// Over the whole schema the step appends no more than its own budget: the components that
// come when it is spent keep their exact counts and get what is left. Each component has one
// pattern whose paths, copied to each of its holes, exceed a component's allowance. Its paths
// alternate between one and two components, so that where the allowance runs out the short
// path that begins the next hole would still fit.
TEST(PathBudget, HoldsOverTheWholeSchema) {
    HPS::ComponentPath const shortPath({HPS::Component(L"p")});
    HPS::ComponentPath const longPath({HPS::Component(L"p"), HPS::Component(L"q")});
    std::vector<HPS::ComponentPath> paths;
    for (int i = 0; i < 512; ++i) {
        paths.push_back(shortPath);
        paths.push_back(longPath);
    }
    size_t const perHole = 512 * (patternPathBytes(shortPath) + patternPathBytes(longPath));
    size_t const holes = kComponentPathBudget / perHole + 2;
    // The paths kept within an allowance, those before the first that does not fit, and the
    // bytes they take.
    auto within = [&paths](size_t allowance) {
        size_t kept = 0;
        for (; patternPathBytes(paths[kept % paths.size()]) <= allowance; ++kept)
            allowance -= patternPathBytes(paths[kept % paths.size()]);
        return std::make_pair(kept, allowance);
    };
    auto const [fitting, unused] = within(kComponentPathBudget);
    // The step's budget holds `full` components' allowances; the last component gets what the
    // others left unused.
    size_t const full = kPatternPathBudget / kComponentPathBudget;
    size_t const last = within(kPatternPathBudget - full * (kComponentPathBudget - unused)).first;
    ASSERT_LT(last, fitting / 1000);
    sim::FeatureSchema model;
    for (size_t c = 0; c <= full; ++c) {
        model.component(L"C" + std::to_wstring(c), wideComponent(holes));
        model.record(L"C" + std::to_wstring(c), L"P")->paths = paths;
    }
    applyPatternCounts(1, model.schema());
    for (size_t c = 0; c <= full; ++c) {
        SCOPED_TRACE(c);
        std::wstring const name = L"C" + std::to_wstring(c);
        size_t kept = 0;
        for (size_t h = 0; h < holes; ++h) {
            auto hole = model.record(name, L"H" + std::to_wstring(h));
            ASSERT_EQ(hole->instanceCount, 2);
            kept += hole->paths.size();
        }
        EXPECT_EQ(kept, c < full ? fitting : last);
    }
}

// Once a component's allowance is spent, the rest of its evaluations count the patterns they
// reach all at once; under the exact rule a pattern reached on two roads still counts twice.
TEST(PathBudget, ASpentAllowanceLeavesEveryRoadCounted) {
    size_t const path = patternPathBytes(HPS::ComponentPath({HPS::Component(L"p")}));
    size_t const holes = kComponentPathBudget / path / 1024 + 1;
    std::vector<Feature> features = wideComponent(holes);
    features.back().currentBody();
    // C reaches X; T reaches C through A and through B.
    for (Feature f :
         {sim::hole(L"X").path(L"x"), sim::pattern(L"C").master(L"X").instances({3}).path(L"c"),
          sim::pattern(L"A").master(L"C").master(L"H0").instances({5}).path(L"a"),
          sim::pattern(L"B").master(L"C").master(L"H1").instances({7}).path(L"b"),
          sim::pattern(L"T").master(L"A").master(L"B").instances({11}).path(L"t")})
        features.push_back(f);
    BothRules both;
    for (sim::FeatureSchema* model : {&both.step, &both.plain}) {
        model->component(kBody, features);
        model->record(kBody, L"P")->paths.assign(1024, HPS::ComponentPath({HPS::Component(L"p")}));
    }
    applyPatternCounts(1, both.step.schema());
    bool currentBody = false;
    bool nested = false;
    PlainRecursion(1, both.plain.schema()->components.front().features).run(currentBody, nested);
    EXPECT_EQ(both.step.record(kBody, L"H0")->paths.size(), 1024u);
    EXPECT_EQ(both.step.record(kBody, L"X")->paths.size(), 1u);
    // C 3, then x 3 on each road to C: A's, B's and T's two.
    EXPECT_EQ(both.plain.record(kBody, L"X")->instanceCount, 3 * 3 * 3 * 3 * 3);
    for (auto const& f : features)
        ASSERT_EQ(both.step.record(kBody, f.key())->instanceCount,
                  both.plain.record(kBody, f.key())->instanceCount);
}

}  // namespace
