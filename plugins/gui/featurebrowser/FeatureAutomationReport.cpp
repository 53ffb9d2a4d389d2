#include "FeatureAutomationReport.h"

#include <codecvt>
#include <filesystem>
#include <locale>

#include <qrx/FilePath.h>
#include <qrxsg/SCInfo.h>
#include <qrxsgutils/StringUtils.h>

#include "SchemaNumbers.h"

namespace {

const wchar_t* const kReportSuffix = L"_FeatureAutomationReport.csv";
const wchar_t* const kHeader =
    L"Computetime,ComponentName,FeatureType,FeatureCount,FeatureUnit,FeatureDefinition,"
    L"FeaturePositions";

// Numbers in the "C" form whatever the process's locale; texts as UTF-8, so that no
// character outside ASCII puts the stream into failure and loses the rest of the lines.
std::locale reportLocale() {
    return std::locale(std::locale::classic(), new std::codecvt_utf8<wchar_t>);
}

// Writes the text with each line feed as carriage return and line feed, as the text mode of
// a Windows stream does.
void writeText(std::wofstream& file, std::wstring const& text) {
    size_t start = 0;
    for (size_t lf = text.find(L'\n'); lf != std::wstring::npos; lf = text.find(L'\n', start)) {
        file.write(text.data() + start, static_cast<std::streamsize>(lf - start));
        file << L"\r\n";
        start = lf + 1;
    }
    file.write(text.data() + start, static_cast<std::streamsize>(text.size() - start));
}

// The report's path from its wide name through UTF-8, which names every character: a
// path made from wide text directly converts it with the "C" locale and throws on the
// first character outside ASCII.
std::filesystem::path filePath(std::wstring const& name) {
    return std::filesystem::u8path(qrxsgutils::StringUtils::convert(name));
}

std::wstring const& value(FeatureRow const& row, std::wstring const& key) {
    static const std::wstring kNone;
    auto it = row.find(key);
    return it == row.end() ? kNone : it->second;
}

}  // namespace

FeatureAutomationReport::FeatureAutomationReport(std::shared_ptr<qrx::IDocument> const& doc,
                                                 double time)
    : document(doc), computeTime(time) {
    file.imbue(reportLocale());
    auto info = document
                    ? std::dynamic_pointer_cast<qrxsg::SCInfo>(document->getSchema(kInfoSchema))
                    : nullptr;
    if (!info)
        return;
    // The model's file name alone, so that the report lies in the current directory.
    reportPath = qrx::FilePath(info->file()).getFName() + kReportSuffix;

    std::filesystem::path const path = filePath(reportPath);
    std::wifstream probe(path);
    bool const existed = probe.is_open();
    file.open(path, std::ios::out | std::ios::app | std::ios::binary);
    if (!existed) {
        file << kHeader;
        writeText(file, L"\n");
        file.flush();
    }
    file.close();
    probe.close();
}

FeatureAutomationReport::~FeatureAutomationReport() {
    if (file.is_open())
        file.close();
    document.reset();
}

void FeatureAutomationReport::writeRows(std::vector<FeatureRow> const& rows) {
    if (!reportPath.empty())
        file.open(filePath(reportPath), std::ios::out | std::ios::app | std::ios::binary);
    for (FeatureRow const& row : rows)
        writeRow(row);
    file.close();
}

void FeatureAutomationReport::writeRow(FeatureRow const& row) {
    file << computeTime << L',';
    for (std::wstring const* key :
         {&kRowComponentName, &kRowFeatureType, &kRowFeatureCount, &kRowFeatureUnit}) {
        writeText(file, value(row, *key));
        file << L',';
    }
    file << L'"';
    writeText(file, value(row, kRowFeatureDefinition));
    file << L"\",\"";
    writeText(file, value(row, kRowFeaturePositions));
    file << L'"';
    writeText(file, L"\n");
    file.flush();
}
