// The pattern step on N and on 2N patterns (by default N = 20,000; --patterns=N), with the
// ratio of the times: the step should grow linearly. Two shapes: components of ten patterns
// each (plain, nested two levels deep, several masters, "CURRENT_BODY" in every fourth
// component), and all patterns in one component, in short chains.
// Then nesting: a chain of D patterns, each naming the one before, over one hole (by default
// D = 10,000; --depth=D), against one of D/2, with and without "CURRENT_BODY"; and a lattice of
// L layers of two patterns under "CURRENT_BODY" (by default L = 30; --lattice=L), whose
// 2^L roads take the bounded rule. Each should take well under a second.
// Last, a chain of C patterns (by default C = 20,000; --chain=C), each naming the hole and the
// pattern before it, against one of 2C, with and without "CURRENT_BODY": linear in time, and
// under "CURRENT_BODY", where the hole would receive C^2/2 paths, the paths kept stay within
// the step's budget (the same paths at both sizes, which take most of the time); and the same
// chains with one pattern more that names H1 and P0, so that no forest is left: under
// "CURRENT_BODY" the bounded rule then counts the evaluations that reach each pattern in bits,
// C^2/64 words, and the ratio rises towards 4 as C grows. Counters: the paths the step added
// and their estimated size in MB.

#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <sim/features.h>

#include "PatternCounts.h"
#include "bench_support.h"
#include "nested_pattern_models.h"

namespace {

using sim::Feature;

std::wstring key(const wchar_t* prefix, long i) {
    return prefix + std::to_wstring(i);
}

// Ten patterns over forty holes.
std::vector<Feature> spreadComponent(long c) {
    std::vector<Feature> features;
    for (long h = 0; h < 40; ++h)
        features.push_back(sim::hole(key(L"H", h)));
    Feature p0 = sim::pattern(L"P0");
    if (c % 4 == 0)
        p0.currentBody();
    features.push_back(p0.master(L"H0").master(L"H1").instances({4}).path(L"p0"));
    features.push_back(sim::pattern(L"P1").master(L"H2").instances({3, 2}).path(L"p1"));
    features.push_back(sim::pattern(L"P2").master(L"P0").instances({2}).path(L"p2"));
    features.push_back(sim::pattern(L"P3").master(L"P2").instances({2}).path(L"p3"));
    features.push_back(sim::pattern(L"P4").master(L"H3").master(L"gone").path(L"p4").group(
        {{L"Pattern_Type", {sim::text(L"InstanceInformation")}}}));
    features.push_back(
        sim::pattern(L"P5").master(L"H4").master(L"H5").master(L"H6").instances({6}).path(L"p5"));
    features.push_back(sim::pattern(L"P6").master(L"P1").master(L"P5").instances({5}).path(L"p6"));
    for (long j = 7; j < 10; ++j)
        features.push_back(sim::pattern(key(L"P", j))
                               .master(key(L"H", 4 * j))
                               .master(key(L"H", 4 * j + 1))
                               .instances({static_cast<int>(j)})
                               .path(L"p"));
    return features;
}

// Patterns in chains of three, each with a hole of its own.
std::vector<Feature> oneComponent(long patterns) {
    std::vector<Feature> features;
    for (long j = 0; j < patterns; ++j)
        features.push_back(sim::hole(key(L"H", j)));
    for (long j = 0; j < patterns; ++j) {
        Feature p = sim::pattern(key(L"P", j));
        if (j == 0)
            p.currentBody();
        p.master(key(L"H", j));
        if (j % 3 != 0)
            p.master(key(L"P", j - 1));
        features.push_back(p.instances({2}).path(L"p"));
    }
    return features;
}

struct Saved {
    qrxsg::FeatureRecord* record;
    int count;
    size_t paths;
};

struct PatternModel {
    std::shared_ptr<qrxsg::SCFeatures> features;
    std::vector<Saved> saved;
    long patterns = 0;
};

PatternModel makeModel(sim::FeatureSchema const& schema, long patterns) {
    PatternModel m{schema.schema(), {}, patterns};
    for (auto const& component : m.features->components)
        for (auto const& entry : component.features)
            m.saved.push_back(
                {entry.second.get(), entry.second->instanceCount, entry.second->paths.size()});
    return m;
}

// The step changes the records in place: each run starts from the counts and paths made.
void restore(PatternModel& m) {
    for (Saved const& s : m.saved) {
        s.record->instanceCount = s.count;
        s.record->paths.resize(s.paths);
    }
}

PatternModel makeModel(bool spread, long patterns) {
    sim::FeatureSchema schema;
    if (spread) {
        for (long c = 0; c < patterns / 10; ++c)
            schema.component(key(L"Component ", c), spreadComponent(c));
    } else {
        schema.component(L"Component", oneComponent(patterns));
    }
    return makeModel(schema, spread ? patterns / 10 * 10 : patterns);
}

PatternModel makeModel(std::vector<Feature> const& component) {
    sim::FeatureSchema schema;
    schema.component(L"Component", component);
    return makeModel(schema, static_cast<long>(component.size()) - 1);
}

void runStep(benchmark::State& state, PatternModel& m) {
    size_t added = 0;
    double bytes = 0;
    for (auto _ : state) {
        applyPatternCounts(0, m.features);
        state.PauseTiming();
        added = 0;
        bytes = 0;
        for (Saved const& s : m.saved) {
            for (size_t i = s.paths; i < s.record->paths.size(); ++i)
                bytes += static_cast<double>(patternPathBytes(s.record->paths[i]));
            added += s.record->paths.size() - s.paths;
        }
        restore(m);
        state.ResumeTiming();
    }
    state.counters["per_pattern"] = benchmark::Counter(
        static_cast<double>(m.patterns),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["paths_added"] = static_cast<double>(added);
    state.counters["path_MB"] = bytes / (1024.0 * 1024.0);
}

}  // namespace

int main(int argc, char** argv) {
    long const n = takeSizeArgument(argc, argv, "patterns", 20000);
    long const depth = takeSizeArgument(argc, argv, "depth", 10000);
    long const layers = takeSizeArgument(argc, argv, "lattice", 30);
    long const chainLength = takeSizeArgument(argc, argv, "chain", 20000);
    for (bool spread : {true, false}) {
        std::string const shape = spread ? "spread" : "one_component";
        for (long size : {n, 2 * n})
            benchmark::RegisterBenchmark((shape + (size == n ? "_N" : "_2N")).c_str(),
                                         [spread, size](benchmark::State& state) {
                                             PatternModel m = makeModel(spread, size);
                                             runStep(state, m);
                                         })
                ->Unit(benchmark::kMillisecond);
    }
    // Chains with and without "CURRENT_BODY", of two lengths.
    // `shared`: a last pattern names H1 and P0 as well, so that the patterns form no forest.
    auto chains = [](const char* name, bool namingTheHole, bool shared, long shorter, long longer,
                     const char* shortName, const char* longName) {
        for (bool currentBody : {false, true}) {
            std::string const shape = std::string(name) + (currentBody ? "_current_body" : "");
            for (long size : {shorter, longer})
                benchmark::RegisterBenchmark(
                    (shape + (size == shorter ? shortName : longName)).c_str(),
                    [currentBody, size, namingTheHole, shared](benchmark::State& state) {
                        std::vector<Feature> features =
                            patternChain(static_cast<int>(size), currentBody, namingTheHole);
                        if (shared)
                            features.push_back(
                                sim::pattern(L"Z").master(L"H1").master(L"P0").instances({3}));
                        PatternModel m = makeModel(features);
                        runStep(state, m);
                    })
                    ->Unit(benchmark::kMillisecond);
        }
    };
    chains("chain", false, false, depth / 2, depth, "_D/2", "_D");
    benchmark::RegisterBenchmark("lattice_current_body_L", [layers](benchmark::State& state) {
        PatternModel m = makeModel(patternLattice(static_cast<int>(layers), true));
        runStep(state, m);
    })->Unit(benchmark::kMillisecond);
    chains("hole_chain", true, false, chainLength, 2 * chainLength, "_C", "_2C");
    chains("shared_hole_chain", true, true, chainLength, 2 * chainLength, "_C", "_2C");
    return runBenchmarks(argc, argv, [](TimesReporter const& reporter) {
        reporter.printRatio("spread_2N", "spread_N", "linear: 2");
        reporter.printRatio("one_component_2N", "one_component_N", "linear: 2");
        reporter.printRatio("chain_D", "chain_D/2", "linear: 2");
        reporter.printRatio("chain_current_body_D", "chain_current_body_D/2", "linear: 2");
        reporter.printRatio("hole_chain_2C", "hole_chain_C", "linear: 2, at most 2.2");
        reporter.printRatio("hole_chain_current_body_2C", "hole_chain_current_body_C",
                            "at most 2.2; the budget's paths, the same at both sizes, dominate");
        reporter.printRatio("shared_hole_chain_2C", "shared_hole_chain_C", "linear: 2");
        reporter.printRatio("shared_hole_chain_current_body_2C", "shared_hole_chain_current_body_C",
                            "C^2/64 bit words: towards 4");
    });
}
