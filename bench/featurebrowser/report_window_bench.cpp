// The report window on a generated model of distinct holes (100,000 rows by default, in
// components of 100): opening it (create, fill, populate) on N and 2N rows against a baseline
// that only builds the same records in a vector, and the highlight round trip (a click on K
// selected rows, then a view highlight of K ids selecting their rows) for K of 5,000 and 10,000
// on 10,000 and 100,000 rows. Sizes: --rows=N --selected=K.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <XTToolkitPro.h>
#include <afxwin.h>
#include <sim/features.h>
#include <sim/highlight.h>
#include <sim/report.h>
#include <sim/sim.h>
#include <sim/windows.h>

#include "FeatureDataModel.h"
#include "FeatureReportDlg.h"
#include "bench_support.h"
#include "window_support.h"

namespace {

long rowCount = 100000;
long selectedCount = 10000;

struct Model {
    std::shared_ptr<sim::Document> document;
    std::shared_ptr<FeatureDataModel> rows;
    std::shared_ptr<qrxsg::SCFeatures> features;
};

// One distinct hole per row.
Model& model(long rows) {
    static std::vector<std::pair<long, std::unique_ptr<Model>>> models;
    for (auto& m : models)
        if (m.first == rows)
            return *m.second;
    auto m = std::make_unique<Model>();
    m->document = sim::makeDocument();
    sim::setDisplayPrecision(*m->document, 2);
    m->document->setCanvas(HPS::Canvas(1));
    sim::FeatureSchema schema;
    for (long c = 0; c * 100 < rows; ++c) {
        std::vector<sim::Feature> features;
        for (long i = c * 100; i < rows && i < (c + 1) * 100; ++i)
            features.push_back(
                sim::hole(L"H" + std::to_wstring(i))
                    .attr(L"Depth", {sim::reals({1.0 + static_cast<double>(i)})})
                    .attr(L"Position", {sim::reals({static_cast<double>(i), 1, 2})}));
        schema.component(L"C" + std::to_wstring(c), features);
    }
    schema.storeIn(*m->document);
    m->features = schema.schema();
    m->rows = std::make_shared<FeatureDataModel>(m->document);
    m->rows->populate();
    models.emplace_back(rows, std::move(m));
    return *models.back().second;
}

std::unique_ptr<FeatureReportDlg> openWindow(Model& m) {
    auto dlg = std::make_unique<FeatureReportDlg>(
        qrx::GUID(L"{5593F712-5883-4D06-9288-F94F64B2C7D8}"), m.document);
    dlg->setDataModel(m.rows);
    dlg->Create(145, &reportParentWindow());
    return dlg;
}

void openReport(benchmark::State& state, long rows) {
    Model& m = model(rows);
    for (auto _ : state) {
        std::unique_ptr<FeatureReportDlg> dlg = openWindow(m);
        benchmark::DoNotOptimize(dlg.get());
        state.PauseTiming();
        dlg.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

void BM_OpenReport_N(benchmark::State& state) {
    openReport(state, rowCount);
}
void BM_OpenReport_2N(benchmark::State& state) {
    openReport(state, 2 * rowCount);
}

// The same records as the window's, each row read from the data model, kept in a vector.
void BM_RecordsBaseline_N(benchmark::State& state) {
    Model& m = model(rowCount);
    const wchar_t* const keys[] = {L"ComponentName",   L"FeatureType", L"FeatureName",
                                   L"FeatureCount",    L"FeatureUnit", L"FeatureDefinition",
                                   L"FeaturePositions"};
    for (auto _ : state) {
        std::vector<std::unique_ptr<CXTPReportRecord>> records;
        for (auto const& component : m.features->components) {
            std::vector<FeatureRow> rows;
            m.rows->getComponentRows(component.name, rows);
            for (FeatureRow const& row : rows) {
                auto record = std::make_unique<CXTPReportRecord>();
                for (int c = 0; c < 7; ++c) {
                    std::wstring const& value = row.at(keys[c]);
                    if (c == 3)
                        record->AddItem(new CXTPReportRecordItemNumber(std::stoi(value)));
                    else
                        record->AddItem(new CXTPReportRecordItemText(value.c_str()));
                }
                records.push_back(std::move(record));
            }
        }
        benchmark::DoNotOptimize(records.data());
        state.PauseTiming();
        records.clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * rowCount);
}

// A click on the first k rows, then a face highlight of their ids from the view.
void roundTrip(benchmark::State& state, long rows, long k) {
    Model& m = model(rows);
    std::unique_ptr<FeatureReportDlg> dlg = openWindow(m);
    HWND report = dlg->reportControl.GetSafeHwnd();
    std::vector<int> clicked;
    std::set<int> ids;
    for (long i = 0; i < k && i < rows; ++i) {
        clicked.push_back(static_cast<int>(i));
        ids.insert(dlg->idsByRecord.at(static_cast<int>(i)).front());
    }
    HPS::ComponentHighlightEvent event(
        HPS::ComponentHighlightEvent::Action::AddHighlight,
        HPS::ComponentPath({sim::component(L"face", 0x5004), sim::component(L"body", 0x5003)}));
    for (auto _ : state) {
        m.features->browserHighlight = false;
        sim::clickReportRows(report, clicked);
        m.features->browserHighlight = false;
        m.features->highlightedIds = ids;
        dlg->reportControl.GetSelectedRows()->Clear();
        sim::injectEvent(event);
        state.PauseTiming();
        sim::clearHighlightCalls();
        state.ResumeTiming();
    }
    m.features->highlightedIds.clear();
    m.features->browserHighlight = false;
}

void BM_RoundTrip_10k_Of_100k(benchmark::State& state) {
    roundTrip(state, rowCount, selectedCount);
}
void BM_RoundTrip_5k_Of_100k(benchmark::State& state) {
    roundTrip(state, rowCount, selectedCount / 2);
}
void BM_RoundTrip_10k_Of_10k(benchmark::State& state) {
    roundTrip(state, selectedCount, selectedCount);
}

BENCHMARK(BM_RecordsBaseline_N)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenReport_N)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenReport_2N)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoundTrip_5k_Of_100k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoundTrip_10k_Of_100k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoundTrip_10k_Of_10k)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    rowCount = takeSizeArgument(argc, argv, "rows", rowCount);
    selectedCount = takeSizeArgument(argc, argv, "selected", selectedCount);
    return runBenchmarks(argc, argv, [](TimesReporter const& r) {
        r.printRatio("BM_OpenReport_2N", "BM_OpenReport_N", "aim <= 2.2");
        r.printRatio("BM_OpenReport_N", "BM_RecordsBaseline_N", "aim <= 3");
        r.printRatio("BM_RoundTrip_10k_Of_100k", "BM_RoundTrip_5k_Of_100k", "aim about 2: linear");
        r.printRatio("BM_RoundTrip_10k_Of_100k", "BM_RoundTrip_10k_Of_10k", "aim <= 1.5");
    });
}
