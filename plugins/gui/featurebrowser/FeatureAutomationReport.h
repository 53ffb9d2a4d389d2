#pragma once

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <qrx/IDocument.h>

#include "FeatureRow.h"

// The CSV writer of one developer-mode run: one line per feature row, appended to a report
// named after the model file in the current directory, under one header line per file. The
// file is UTF-8 that CSV readers read back field for field.
class FeatureAutomationReport {
  public:
    FeatureAutomationReport(std::shared_ptr<qrx::IDocument> const& document, double computeTime);
    ~FeatureAutomationReport();
    FeatureAutomationReport(FeatureAutomationReport const&) = delete;
    FeatureAutomationReport& operator=(FeatureAutomationReport const&) = delete;

    // Appends one line per row, in the order given.
    void writeRows(std::vector<FeatureRow> const& rows);
    void writeRow(FeatureRow const& row);

    std::wstring reportPath;  // empty when the document has no file information
    std::shared_ptr<qrx::IDocument> document;
    double computeTime;  // seconds of the import and the data model
    std::ofstream file;  // UTF-8 bytes
};
