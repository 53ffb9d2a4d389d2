#include "FeatureAutomationReport.h"

#include <filesystem>
#include <locale>
#include <sstream>

#include <qrx/FilePath.h>
#include <qrxsg/SCInfo.h>
#include <qrxsgutils/StringUtils.h>

#include "DocumentSchema.h"
#include "SchemaNumbers.h"

namespace {

const wchar_t* const kReportSuffix = L"_FeatureAutomationReport.csv";
const wchar_t* const kHeader =
    L"Computetime,ComponentName,FeatureType,FeatureCount,FeatureUnit,FeatureDefinition,"
    L"FeaturePositions";

// Writes the text as UTF-8, with each line feed as carriage return and line feed, as the text
// mode of a Windows stream does. The UTF-8 comes from the host's one conversion, which takes a
// surrogate pair (a character beyond U+FFFF where wchar_t is 16 bits) as its one character and
// writes a lone surrogate, or any other unit that is no character, as U+FFFD: every text
// converts, so no character can put the stream into failure and lose the rest of the lines.
void writeText(std::ofstream& file, std::wstring const& text) {
    std::wstring lines;
    lines.reserve(text.size());
    for (wchar_t c : text) {
        if (c == L'\n')
            lines += L'\r';
        lines += c;
    }
    std::string const bytes = qrxsgutils::StringUtils::convert(lines);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A field between double quotes, each double quote in it written twice, so that CSV readers
// (RFC 4180) give back the text as it is.
std::wstring quoted(std::wstring const& text) {
    std::wstring out = L"\"";
    for (wchar_t c : text) {
        out += c;
        if (c == L'"')
            out += L'"';
    }
    out += L'"';
    return out;
}

// A field that a reader would split or end early is quoted; every other stays as it is.
std::wstring field(std::wstring const& text) {
    return text.find_first_of(L",\"\r\n") == std::wstring::npos ? text : quoted(text);
}

// The report's path from its wide name through UTF-8, which names every character: a
// path made from wide text directly converts it with the "C" locale and throws on the
// first character outside ASCII.
std::filesystem::path filePath(std::wstring const& name) {
    return std::filesystem::u8path(qrxsgutils::StringUtils::convert(name));
}

}  // namespace

FeatureAutomationReport::FeatureAutomationReport(std::shared_ptr<qrx::IDocument> const& doc,
                                                 double time)
    : document(doc), computeTime(time) {
    auto info = document ? documentSchema<qrxsg::SCInfo>(*document, kInfoSchema) : nullptr;
    if (!info)
        return;
    // The model's file name alone, so that the report lies in the current directory.
    reportPath = qrx::FilePath(info->file()).getFName() + kReportSuffix;

    std::filesystem::path const path = filePath(reportPath);
    std::ifstream probe(path);
    bool const existed = probe.is_open();
    file.open(path, std::ios::out | std::ios::app | std::ios::binary);
    if (!existed) {
        writeText(file, std::wstring(kHeader) + L"\n");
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
    // Numbers in the "C" form whatever the process's locale.
    std::wostringstream line;
    line.imbue(std::locale::classic());
    line << computeTime;
    for (std::wstring const* key :
         {&kRowComponentName, &kRowFeatureType, &kRowFeatureCount, &kRowFeatureUnit})
        line << L',' << field(rowValue(row, *key));
    line << L',' << quoted(rowValue(row, kRowFeatureDefinition)) << L','
         << quoted(rowValue(row, kRowFeaturePositions)) << L'\n';
    writeText(file, line.str());
    file.flush();
}
