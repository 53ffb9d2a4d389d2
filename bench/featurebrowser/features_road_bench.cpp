// The demo host's road of one document through the feature browser, on generated models of
// N/2 and N features (by default N = 200,000 in 500 components; --features=N --components=M):
// the document loaded from its model description, the plug-in's bars, hint 3 (the import) and
// the Features command (the format asked, the data model, the report window and its table),
// then the plug-in and the document released, as `hostsim features` runs it.
//
// The whole road is timed against one parse-and-free of the same file with nlohmann::json (aim:
// at most 2.0), and its parts apart on both sizes (each should grow linearly, aim: at most 2.2
// from N/2 to N): the load (reading the description), the import, the pattern step, the data
// model and the table. The peak memory of one road, run in a child process, is given per
// feature (aim: at most 3 KB). Most features of the models are unlike any other, as in real
// models, so the table's rows grow with the features; a quarter repeat an earlier feature's
// dimensions and merge into its row. Each benchmark reports its features and rows.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <XTToolkitPro.h>
#include <afxwin.h>
#include <qrxexchange/FeaturePopulator.h>
#include <qrxsg/SCFeatures.h>
#include <qrxui/Hint.h>
#include <sim/bars.h>
#include <sim/host.h>
#include <sim/import.h>
#include <sim/report.h>
#include <sim/sim.h>
#include <sim/ui.h>
#include <sim/windows.h>

#include "FeatureDataModel.h"
#include "FeatureReportDlg.h"
#include "Featurebrowser.h"
#include "PatternCounts.h"
#include "bench_support.h"
#include "window_support.h"

namespace {

namespace fs = std::filesystem;

// Feature i of a component takes the dimensions of feature `dimensionIndex(i)`: its own, but
// in every fourth block of ten those of the block before, whose features have the same kinds.
long dimensionIndex(long i) {
    return (i / 10) % 4 == 3 ? i - 10 : i;
}

// One feature of a component, in the description's JSON: holes, fillets, chamfers, extrudes
// and revolves, and every tenth a pattern of the hole before it.
void writeFeature(std::ofstream& out, long component, long i, long id) {
    long const kind = i % 10 == 9 ? 5 : i % 5;
    static const char* const kKinds[] = {"hole",    "fillet",  "chamfer",
                                         "extrude", "revolve", "pattern"};
    // Distinct at the table's two decimals.
    double const d = 1.0 + 0.01 * static_cast<double>(dimensionIndex(i));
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
    out.precision(10);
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

const UINT kFeaturesCommand = 111;
const int kReportControl = 154;

// The rows of the feature browser's table; -1 without one.
long tableRows() {
    std::vector<HWND> const windows = sim::windowsOfClass("FeatureReportDlg");
    HWND const report =
        windows.empty() ? nullptr : sim::childWindow(windows.front(), kReportControl);
    return report ? static_cast<long>(sim::reportRows(report).size()) : -1;
}

// One run of the demo host's road on the model at `path`, everything released at the end;
// answers the table's rows (-1: the road failed).
long runRoad(std::string const& path) {
    sim::Application application;  // the host, whose view takes hint 57
    std::string error;
    std::shared_ptr<sim::Document> document = sim::loadDocument(path, error);
    if (!document) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return -1;
    }
    sim::attachApplication(*document, application);
    sim::setCurrentDocument(document);
    document->setCanvas(HPS::Canvas(1));
    long rows = -1;
    {
        Featurebrowser plugin;
        auto store = std::make_shared<sim::PreferenceStore>();
        store->preset(L"Import", L"Read Feature Trees", 1);
        plugin.loadPreferences(store);
        auto resources = std::make_shared<sim::ResourceManager>();
        plugin.AddToRibbon(sim::makeRibbon({{L"File", {}}, {L"Tools", {L"Tools"}}}, 0), resources);
        plugin.AddToOutlookBar(sim::makeOutlookBar(document.get(), 1, 1), resources);
        qrxui::Hint opened(3, document);
        plugin.OnUpdate(&opened);
        qrxui::CommandState state;
        plugin.OnUpdateCommand(sim::mainWindow(), kFeaturesCommand, &state);
        std::shared_ptr<qrx::IApplication> app(&application, qrx::NULLDeleter());
        if (state.enabled)
            plugin.OnCommand(sim::mainWindow(), kFeaturesCommand, app);
        rows = tableRows();
    }
    sim::setCurrentDocument(nullptr);
    return rows;
}

// A generated model and, while its benchmarks run, its loaded document with the feature
// schema imported; one model is loaded at a time.
struct Model {
    std::string path;
    long featureCount = 0;
    long rows = 0;  // of the table, found by a road
    std::shared_ptr<sim::Document> document;
    std::shared_ptr<qrxsg::SCFeatures> features;
    sim::Application application;

    void load() {
        std::string error;
        document = sim::loadDocument(path, error);
        if (!document) {
            std::fprintf(stderr, "%s\n", error.c_str());
            std::exit(1);
        }
        sim::attachApplication(*document, application);
        features = std::make_shared<qrxsg::SCFeatures>();
        document->setSchema(22, features);
        import();
    }
    void release() {
        features.reset();
        document.reset();
    }
    void import() const {
        features->cleanup();
        qrxexchange::FeaturePopulator populator(document->GetCADModel(), document);
        if (populator.populate() != 0)
            std::fprintf(stderr, "the model %s cannot be imported\n", path.c_str());
    }
};

Model models[2];  // N/2 and N features

void releaseModels() {
    for (Model& m : models)
        m.release();
}

// The model of that size, loaded; the other one released.
Model& loaded(int size) {
    Model& other = models[1 - size];
    if (other.document)
        other.release();
    Model& m = models[size];
    if (!m.document)
        m.load();
    return m;
}

void report(benchmark::State& state, Model const& m) {
    state.counters["features"] = static_cast<double>(m.featureCount);
    state.counters["rows"] = static_cast<double>(m.rows);
    state.counters["per_feature"] = benchmark::Counter(
        static_cast<double>(m.featureCount),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The yardstick: the file read and parsed into nlohmann's tree, which is then released.
void parseAndFree(benchmark::State& state, int size) {
    releaseModels();
    Model const& m = models[size];
    for (auto _ : state) {
        std::ifstream in(m.path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        nlohmann::json tree = nlohmann::json::parse(text.str());
        benchmark::DoNotOptimize(tree.size());
    }
    report(state, m);
}

void wholeRoad(benchmark::State& state, int size) {
    releaseModels();
    Model& m = models[size];
    for (auto _ : state) {
        long const rows = runRoad(m.path);
        if (rows < 0) {
            state.SkipWithError("the road did not reach the table");
            break;
        }
        m.rows = rows;
    }
    report(state, m);
}

// The document loaded (its description read) and released.
void loadStep(benchmark::State& state, int size) {
    releaseModels();
    Model const& m = models[size];
    for (auto _ : state) {
        std::string error;
        auto document = sim::loadDocument(m.path, error);
        benchmark::DoNotOptimize(document.get());
    }
    report(state, m);
}

void importStep(benchmark::State& state, int size) {
    Model const& m = loaded(size);
    for (auto _ : state)
        m.import();
    report(state, m);
}

void patternStep(benchmark::State& state, int size) {
    Model const& m = loaded(size);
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
    report(state, m);
}

void dataModelStep(benchmark::State& state, int size) {
    Model& m = loaded(size);
    for (auto _ : state) {
        auto dataModel = std::make_shared<FeatureDataModel>(m.document);
        dataModel->populate();
        state.PauseTiming();
        m.rows = 0;
        for (auto const& component : dataModel->rowsByComponent)
            m.rows += static_cast<long>(component.second.size());
        state.ResumeTiming();
    }
    report(state, m);
}

// The report window made and its table filled from a data model built beforehand.
void tableStep(benchmark::State& state, int size) {
    Model const& m = loaded(size);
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
    report(state, m);
}

// The resident memory of this process in kB: "VmRSS" now, "VmHWM" its peak.
long residentKB(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    std::string const prefix = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.compare(0, prefix.size(), prefix) == 0)
            return std::atol(line.c_str() + prefix.size());
    return -1;
}

// One road in a child process, which starts as small as this one is before any model is
// loaded; its peak resident memory above its start, per feature.
void peakMemory(benchmark::State& state, int size) {
    Model& m = models[size];
    double perFeature = 0;
    for (auto _ : state) {
        int pipe[2];
        if (::pipe(pipe) != 0) {
            state.SkipWithError("no pipe");
            break;
        }
        pid_t const child = ::fork();
        if (child == 0) {
            ::close(pipe[0]);
            // The peak is counted from here.
            std::ofstream("/proc/self/clear_refs") << "5";
            long const start = residentKB("VmRSS");
            long const rows = runRoad(m.path);
            long const figures[3] = {start, residentKB("VmHWM"), rows};
            ssize_t const written = ::write(pipe[1], figures, sizeof figures);
            ::_exit(written == static_cast<ssize_t>(sizeof figures) ? 0 : 1);
        }
        ::close(pipe[1]);
        long figures[3] = {0, 0, -1};
        ssize_t const got = child > 0 ? ::read(pipe[0], figures, sizeof figures) : -1;
        ::close(pipe[0]);
        int status = 0;
        if (child > 0)
            ::waitpid(child, &status, 0);
        if (got != static_cast<ssize_t>(sizeof figures) || figures[2] < 0) {
            state.SkipWithError("the road in the child failed");
            break;
        }
        m.rows = figures[2];
        perFeature =
            static_cast<double>(figures[1] - figures[0]) / static_cast<double>(m.featureCount);
    }
    // No time per feature: the road ran in the child, not in this timed loop.
    state.counters["features"] = static_cast<double>(m.featureCount);
    state.counters["rows"] = static_cast<double>(m.rows);
    state.counters["peak_KB_per_feature"] = perFeature;
}

}  // namespace

int main(int argc, char** argv) {
    long const features = takeSizeArgument(argc, argv, "features", 200000);
    long const components = takeSizeArgument(argc, argv, "components", 500);
    sim::reset();
    fs::path const dir =
        fs::temp_directory_path() / ("features_road_bench." + std::to_string(::getpid()));
    fs::create_directories(dir);
    models[0].featureCount = features / 2 / components * components;
    models[1].featureCount = features / components * components;
    for (Model& m : models)
        m.path = writeModel(dir, m.featureCount, components);

    using Step = void (*)(benchmark::State&, int);
    const char* const sizes[] = {"N/2", "N"};
    auto add = [&sizes](const char* name, Step run, int size) {
        return benchmark::RegisterBenchmark((std::string(name) + "_" + sizes[size]).c_str(),
                                            [run, size](benchmark::State& st) { run(st, size); })
            ->Unit(benchmark::kMillisecond);
    };
    // First, while this process holds no model.
    for (int s = 0; s < 2; ++s)
        add("peak_memory", peakMemory, s)->Iterations(1);
    static const std::pair<const char*, Step> kSteps[] = {{"parse_and_free", parseAndFree},
                                                          {"whole_road", wholeRoad},
                                                          {"load", loadStep},
                                                          {"import", importStep},
                                                          {"pattern_step", patternStep},
                                                          {"data_model", dataModelStep},
                                                          {"table", tableStep}};
    for (int s = 0; s < 2; ++s)
        for (auto const& step : kSteps)
            add(step.first, step.second, s);

    int const status = runBenchmarks(argc, argv, [](TimesReporter const& reporter) {
        for (const char* size : {"N/2", "N"})
            reporter.printRatio(std::string("whole_road_") + size,
                                std::string("parse_and_free_") + size, "aim: at most 2.0");
        for (auto const& step : kSteps)
            if (step.second != parseAndFree)
                reporter.printRatio(std::string(step.first) + "_N",
                                    std::string(step.first) + "_N/2", "aim: at most 2.2");
        for (const char* size : {"N/2", "N"})
            reporter.printCounter(std::string("peak_memory_") + size, "peak_KB_per_feature",
                                  "aim: at most 3");
    });
    releaseModels();
    fs::remove_all(dir);
    return status;
}
