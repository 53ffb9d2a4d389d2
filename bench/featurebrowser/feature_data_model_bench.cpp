// The feature data model of a generated model (by default 200,000 features in 1,000
// components: holes, fillets, chamfers, extrudes and revolves, a third of them like an earlier
// feature of their component), against a baseline that builds the same rows from texts made in
// advance. Sizes: --features=N --components=M.
// Before the benchmarks, it times the first and the second model built in the fresh process,
// each released before the next, as a host rebuilds the model for each document.

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <sim/features.h>
#include <sim/sim.h>

#include "FeatureDataModel.h"
#include "bench_support.h"

namespace {

using sim::ints;
using sim::reals;
using sim::text;
using sim::texts;

struct Model {
    std::shared_ptr<sim::Document> document;
    std::shared_ptr<qrxsg::SCFeatures> features;
    long featureCount = 0;
};

Model model;

// The dimensions of feature i of a component: a third of the features take those of the
// feature of their kind five places before, and so merge with it.
long dimensionIndex(long i) {
    while (i >= 5 && i % 3 == 2)
        i -= 5;
    return i;
}

sim::Feature makeFeature(long i, long component) {
    double const d = 1.0 + 0.25 * static_cast<double>(dimensionIndex(i));
    std::vector<double> const position{1.5 * static_cast<double>(i),
                                       0.5 * static_cast<double>(component),
                                       -0.125 * static_cast<double>(i)};
    std::wstring const key = L"F" + std::to_wstring(i);
    switch (i % 5) {
        case 0:
            return sim::hole(key)
                .attr(L"Hole Type", {text(L"Counterbore")})
                .attr(L"Diameter", {reals({d})})
                .attr(L"Depth", {reals({2 * d})})
                .attr(L"Angle", {reals({118})})
                .attr(L"Hole Definition", {texts({L"M8", L"x", L"1.25"})})
                .attr(L"Position", {reals(position)})
                .attr(L"Tolerance", {reals({0.01})});
        case 1:
            return sim::fillet(key)
                .attr(L"Fillet Type", {text(L"Constant")})
                .attr(L"Radius", {reals({d})})
                .attr(L"FilletLength", {reals({10 * d})})
                .attr(L"Shape", {text(L"Circular")});
        case 2:
            return sim::chamfer(key)
                .attr(L"Chamfer Type", {text(L"Symmetric")})
                .attr(L"Distance", {reals({d})})
                .attr(L"Angle", {ints({45})});
        case 3:
            return sim::extrude(key)
                .attr(L"Depth", {reals({d})})
                .attr(L"Offset", {reals({0})})
                .attr(L"Thickness", {reals({0.5 * d})})
                .group({{L"Length", {reals({3 * d})}}, {L"Pitch", {reals({1})}}});
        default:
            return sim::revolve(key)
                .attr(L"RevolveAngle", {reals({90 + d})})
                .attr(L"Position", {reals(position)});
    }
}

void makeModel(long features, long components) {
    long const perComponent = features / components;
    sim::FeatureSchema schema;
    for (long c = 0; c < components; ++c) {
        std::vector<sim::Feature> list;
        for (long i = 0; i < perComponent; ++i)
            list.push_back(makeFeature(i, c));
        schema.component(L"Component " + std::to_wstring(c), list);
    }
    model.document = sim::makeDocument();
    sim::setDisplayPrecision(*model.document, 2);
    schema.storeIn(*model.document);
    model.features = schema.schema();
    model.featureCount = perComponent * components;
}

void perFeature(benchmark::State& state) {
    state.counters["per_feature"] = benchmark::Counter(
        static_cast<double>(model.featureCount),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void dataModel(benchmark::State& state) {
    for (auto _ : state) {
        auto dataModel = std::make_shared<FeatureDataModel>(model.document);
        dataModel->populate();
        benchmark::DoNotOptimize(dataModel->rowsByComponent.size());
    }
    perFeature(state);
}

// The times of the first and the second build (populate, then release) in milliseconds.
struct BuildTimes {
    double populate;
    double release;
};

BuildTimes timedBuild() {
    using Clock = std::chrono::steady_clock;
    auto const start = Clock::now();
    auto dataModel = std::make_shared<FeatureDataModel>(model.document);
    dataModel->populate();
    benchmark::DoNotOptimize(dataModel->rowsByComponent.size());
    auto const built = Clock::now();
    dataModel.reset();
    auto const released = Clock::now();
    return {std::chrono::duration<double, std::milli>(built - start).count(),
            std::chrono::duration<double, std::milli>(released - built).count()};
}

void printFirstAndSecondBuild() {
    BuildTimes const first = timedBuild();
    BuildTimes const second = timedBuild();
    std::printf("first build: %.1f ms (released in %.1f ms)\n", first.populate, first.release);
    std::printf("second build: %.1f ms (released in %.1f ms)\n", second.populate, second.release);
    std::printf(
        "ratio second / first build: %.2f (aim: about 1; the first also maps fresh "
        "memory)\n",
        second.populate / first.populate);
    std::fflush(stdout);
}

// The texts of every feature, made in advance.
struct Prepared {
    std::shared_ptr<qrxsg::FeatureRecord> record;
    std::wstring type;
    std::wstring definition;
    std::wstring positions;
};
std::vector<std::pair<std::wstring, std::vector<Prepared>>> prepared;

void prepare() {
    FeatureDataModel texts(model.document);
    for (auto const& component : model.features->components) {
        std::vector<Prepared> list;
        for (auto const& entry : component.features) {
            Prepared p{entry.second, featureTypeText(entry.second->kind), {}, {}};
            texts.buildFeatureTexts(entry.second, p.definition, p.positions);
            list.push_back(std::move(p));
        }
        prepared.emplace_back(component.name, std::move(list));
    }
}

// The rows of the same model, from the prepared texts: what the model does but the texts.
void baselineFromTexts(benchmark::State& state) {
    for (auto _ : state) {
        std::map<std::wstring, ComponentRows> rowsByComponent;
        for (auto const& [name, list] : prepared) {
            ComponentRows rows;
            for (Prepared const& p : list) {
                qrxsg::FeatureRecord& record = *p.record;
                if (record.kind == qrxsg::kPattern || record.kind == qrxsg::kUnlisted)
                    continue;
                if (p.definition.empty())
                    record.listed = false;
                if (!record.listed)
                    continue;
                rows.add(record, p.type, p.definition, p.positions);
            }
            rowsByComponent.emplace(name, std::move(rows));
        }
        benchmark::DoNotOptimize(rowsByComponent.size());
    }
    perFeature(state);
}

}  // namespace

int main(int argc, char** argv) {
    long const features = takeSizeArgument(argc, argv, "features", 200000);
    long const components = takeSizeArgument(argc, argv, "components", 1000);
    makeModel(features, components);
    printFirstAndSecondBuild();
    prepare();

    benchmark::RegisterBenchmark("feature_data_model", dataModel)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("rows_from_prepared_texts", baselineFromTexts)
        ->Unit(benchmark::kMillisecond);
    return runBenchmarks(argc, argv, [](TimesReporter const& reporter) {
        reporter.printRatio("feature_data_model", "rows_from_prepared_texts", "aim: at most 3");
    });
}
