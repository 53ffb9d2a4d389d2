// The host's road of one document through the feature browser, on a model of N and of 2N
// features (by default N = 100,000 in 500 components; --features=N --components=M): hint 3
// and the Features command. Its parts are timed apart, each on N and 2N, and should grow
// linearly: the import (the host's importer reading the model's feature trees), the pattern
// step, the data model and the table (the report window made and filled). The whole road,
// also on N and 2N, should take at most four times the import alone.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include <benchmark/benchmark.h>

#include <XTToolkitPro.h>
#include <afxwin.h>
#include <qrxexchange/FeaturePopulator.h>
#include <qrxsg/SCFeatures.h>
#include <qrxsg/Value.h>
#include <qrxui/Hint.h>
#include <sim/bars.h>
#include <sim/host.h>
#include <sim/features.h>
#include <sim/import.h>
#include <sim/sim.h>
#include <sim/windows.h>

#include "FeatureDataModel.h"
#include "FeatureReportDlg.h"
#include "Featurebrowser.h"
#include "PatternCounts.h"
#include "bench_support.h"
#include "window_support.h"

namespace {

namespace fs = std::filesystem;

// One feature of a component, in the description's JSON: holes, fillets, chamfers, extrudes
// and revolves, and every tenth a pattern of the hole before it.
void writeFeature(std::ofstream& out, long component, long i, long id) {
    long const kind = i % 10 == 9 ? 5 : i % 5;
    static const char* const kKinds[] = {"hole",    "fillet",  "chamfer",
                                         "extrude", "revolve", "pattern"};
    double const d = 1.0 + 0.25 * static_cast<double>(i % 40);
    out << R"({"key": "F)" << i << R"(", "id": )" << id << R"(, "kind": ")" << kKinds[kind]
        << R"(", "name": "Feature )" << i << R"(", "unit": "mm", "attributes": [)";
    switch (kind) {
        case 0:
            out << R"({"name": "Hole Type", "values": [{"text": "Simple"}]}, )"
                << R"({"name": "Diameter", "values": [{"reals": [)" << d << R"(]}]}, )"
                << R"({"name": "Depth", "values": [{"reals": [)" << 2 * d << R"(]}]}, )"
                << R"({"name": "Position", "values": [{"reals": [)" << 1.5 * i << ", " << component
                << R"(, 0]}]})";
            break;
        case 1:
            out << R"({"name": "Fillet Type", "values": [{"text": "Constant"}]}, )"
                << R"({"name": "Radius", "values": [{"reals": [)" << d << R"(]}]})";
            break;
        case 2:
            out << R"({"name": "Chamfer Type", "values": [{"text": "Symmetric"}]}, )"
                << R"({"name": "Distance", "values": [{"reals": [)" << d << R"(]}]})";
            break;
        case 3:
            out << R"({"name": "Depth", "values": [{"reals": [)" << d << R"(]}]})";
            break;
        case 4:
            out << R"({"name": "RevolveAngle", "values": [{"reals": [)" << 90 + d << R"(]}]})";
            break;
        default:
            out << R"({"name": "PatternMaster", "values": [{"text": "F)" << i - 9 << R"("}]})";
            break;
    }
    out << "]";
    if (kind == 5)
        out << R"(, "attributeGroups": [[{"name": "Count", "values": [{"integers": [4]}]}]])";
    out << R"(, "paths": [[{"name": "Face.)" << i << R"(", "type": 20484}, "Body", "C)" << component
        << R"("]]})";
}

// A model description of `features` features in `components` components; answers its path.
std::string writeModel(fs::path const& dir, long features, long components) {
    fs::path const path = dir / ("model_" + std::to_string(features) + ".json");
    std::ofstream out(path, std::ios::binary);
    out << R"({"format": 1, "components": [)";
    long const perComponent = features / components;
    long id = 1;
    for (long c = 0; c < components; ++c) {
        out << (c ? ", " : "") << R"({"name": "Component )" << c << R"(", "features": [)";
        for (long i = 0; i < perComponent; ++i) {
            if (i)
                out << ", ";
            writeFeature(out, c, i, id++);
        }
        out << "]}";
    }
    out << "]}";
    return path.string();
}

sim::Application application;  // the host, whose view takes hint 57

// A document of the model with its feature schema, filled once.
struct Model {
    std::string path;
    std::shared_ptr<sim::Document> document;
    std::shared_ptr<qrxsg::SCFeatures> features;
    long featureCount = 0;

    void open(std::string const& description, long count) {
        path = description;
        featureCount = count;
        document = sim::loadDocument(path);
        sim::attachApplication(*document, application);
        features = std::make_shared<qrxsg::SCFeatures>();
        document->setSchema(22, features);
        import();
    }
    void import() const {
        features->cleanup();
        qrxexchange::FeaturePopulator populator(document->GetCADModel(), document);
        if (populator.populate() != 0)
            std::fprintf(stderr, "the model %s cannot be imported\n", path.c_str());
    }
};

Model models[2];  // N and 2N features

void perFeature(benchmark::State& state, Model const& m) {
    state.counters["per_feature"] = benchmark::Counter(
        static_cast<double>(m.featureCount),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void importStep(benchmark::State& state, Model const& m) {
    for (auto _ : state)
        m.import();
    perFeature(state, m);
}

void patternStep(benchmark::State& state, Model const& m) {
    // The step raises counts and replaces paths in place: each run starts from the import's.
    struct Saved {
        std::shared_ptr<qrxsg::FeatureRecord> record;
        int instanceCount;
        std::vector<HPS::ComponentPath> paths;
    };
    std::vector<Saved> saved;
    for (auto const& component : m.features->components)
        for (auto const& entry : component.features)
            saved.push_back({entry.second, entry.second->instanceCount, entry.second->paths});
    for (auto _ : state) {
        applyPatternCounts(0, m.features);
        state.PauseTiming();
        for (Saved const& s : saved) {
            s.record->instanceCount = s.instanceCount;
            s.record->paths = s.paths;
        }
        state.ResumeTiming();
    }
    perFeature(state, m);
}

void dataModelStep(benchmark::State& state, Model const& m) {
    for (auto _ : state) {
        auto dataModel = std::make_shared<FeatureDataModel>(m.document);
        dataModel->populate();
        benchmark::DoNotOptimize(dataModel->rowsByComponent.size());
    }
    perFeature(state, m);
}

// The report window made and its table filled from a data model built beforehand.
void tableStep(benchmark::State& state, Model const& m) {
    auto dataModel = std::make_shared<FeatureDataModel>(m.document);
    dataModel->populate();
    for (auto _ : state) {
        auto window = std::make_unique<FeatureReportDlg>(
            qrx::GUID(L"{5593F712-5883-4D06-9288-F94F64B2C7D8}"), m.document);
        window->setDataModel(dataModel);
        window->Create(145, &reportParentWindow());
        benchmark::DoNotOptimize(window.get());
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
    perFeature(state, m);
}

// The whole road: hint 3 (the import, hint 57, the pattern step) and the Features command
// (the data model, the report window and its table, the pane floated). Between runs the host
// closes the pane (hint 19), which drops the report window, so that each run makes a new one.
void wholeRoad(benchmark::State& state, Model const& m) {
    sim::setCurrentDocument(m.document);
    Featurebrowser plugin;
    plugin.preferences->add(std::make_shared<qrxsg::Value<bool, 0>>(L"Read Feature Trees", true),
                            nullptr);
    plugin.AddToOutlookBar(sim::makeOutlookBar(m.document.get()),
                           std::make_shared<sim::ResourceManager>());
    auto hint = [&plugin, &m](short code) {
        qrxui::Hint h(code, m.document);
        plugin.OnUpdate(&h);
    };
    for (auto _ : state) {
        hint(3);
        plugin.OnCommand(nullptr, 111, nullptr);
        state.PauseTiming();
        if (!plugin.paneOpen || !plugin.pane.reportWindow)
            state.SkipWithError("the pane did not open");
        hint(19);
        state.ResumeTiming();
    }
    perFeature(state, m);
    sim::setCurrentDocument(nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    long const features = takeSizeArgument(argc, argv, "features", 100000);
    long const components = takeSizeArgument(argc, argv, "components", 500);
    sim::reset();
    fs::path const dir =
        fs::temp_directory_path() / ("features_road_bench." + std::to_string(::getpid()));
    fs::create_directories(dir);
    models[0].open(writeModel(dir, features, components), features);
    models[1].open(writeModel(dir, 2 * features, components), 2 * features);

    using Step = void (*)(benchmark::State&, Model const&);
    static const std::pair<const char*, Step> kSteps[] = {{"import", importStep},
                                                          {"pattern_step", patternStep},
                                                          {"data_model", dataModelStep},
                                                          {"table", tableStep},
                                                          {"whole_road", wholeRoad}};
    const char* const sizes[] = {"N", "2N"};
    for (int s = 0; s < 2; ++s) {
        for (auto const& step : kSteps) {
            Model const& m = models[s];
            Step const run = step.second;
            benchmark::RegisterBenchmark((std::string(step.first) + "_" + sizes[s]).c_str(),
                                         [&m, run](benchmark::State& st) { run(st, m); })
                ->Unit(benchmark::kMillisecond);
        }
    }
    int const status = runBenchmarks(argc, argv, [](TimesReporter const& reporter) {
        for (auto const& step : kSteps)
            reporter.printRatio(std::string(step.first) + "_2N", std::string(step.first) + "_N",
                                "aim: at most 2.2");
        reporter.printRatio("whole_road_N", "import_N", "aim: at most 4");
        reporter.printRatio("whole_road_2N", "import_2N", "aim: at most 4");
    });
    for (Model& m : models)
        m.document.reset();
    fs::remove_all(dir);
    return status;
}
