// The developer-mode run: the open model's features imported, timed and reported as CSV.

#include "Featurebrowser.h"

#include <chrono>

#include <qrxsg/SCFeatures.h>

#include "DocumentSchema.h"
#include "FeatureAutomationReport.h"
#include "FeatureDataModel.h"
#include "SchemaNumbers.h"

namespace {

using Ticks = std::chrono::duration<long long, std::ratio<1, 10000000>>;  // 100 ns

// A clock that never goes back, so that a clock adjustment during the run cannot make the
// compute time wrong or negative.
long long now() {
    return std::chrono::duration_cast<Ticks>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

void Featurebrowser::runFeatureAutomation() {
    if (!canShowFeatures())
        return;
    // The run reports on the document it imported, whatever hints arrive meanwhile.
    std::shared_ptr<qrx::IDocument> doc = document;
    long long const t0 = now();
    if (importFeatures() != 0)
        return;
    FeatureDataModel model(doc);
    model.populate();
    long long const t1 = now();
    double const computeTime = static_cast<double>(t1 - t0) / 10000000.0;

    FeatureAutomationReport report(doc, computeTime);
    auto features = documentSchema<qrxsg::SCFeatures>(*doc, kFeatureSchema);
    if (!features)
        return;
    for (qrxsg::ComponentFeatures const& component : features->components) {
        std::vector<FeatureRow> rows;
        model.getComponentRows(component.name, rows);
        report.writeRows(rows);
    }
}
