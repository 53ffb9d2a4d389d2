/*
 * Writes a document's CAD model as a JT file through HOOPS Exchange. canExport looks at the
 * extension alone, while exportFile derives the output name and the format version from the path,
 * adjusts a default option kit and hands the model to the library. The filter text and the base
 * extension come from the plug-in's string table, and the outcome goes back as 0 or -1.
 */
#include "Jtwriter.h"

#include <qrx/FilePath.h>
#include <qrxsgutils/StringUtils.h>
#include <sprk_exchange.h>
#include <windows.h>

#include "common/ExtensionMatch.h"
#include "common/FileNames.h"
#include "common/ProductRelease.h"
#include "common/StringTable.h"

namespace {

const wchar_t* const kGuid = L"{E6AEA9FC-9B2E-4D51-AA4B-B80245A6E7B4}";

StringTable const text(L"jtwriter.dll");

}  // namespace

Jtwriter::Jtwriter() : qrxexp::IExporter(kGuid) {
    addReleaseDate(kReleaseDate);
    addVersion(qrxsgutils::StringUtils::convert(kReleaseVersion).c_str());
    // Made once here, so each loadPreferences call hands out the same object.
    preferences_ = std::make_shared<qrx::Preferences>();
}

Jtwriter::~Jtwriter() {
    preferences_.reset();
}

const wchar_t* Jtwriter::name() {
    return L"Jtwriter";
}

int Jtwriter::type() {
    return 1;
}

std::shared_ptr<qrx::Preferences> Jtwriter::loadPreferences(std::shared_ptr<IPreferenceStore>) {
    return preferences_;
}

void Jtwriter::savePreferences(std::shared_ptr<IPreferenceStore>,
                               std::shared_ptr<qrx::Preferences>) {}

void Jtwriter::fileFilter(wchar_t* buffer, unsigned size) {
    // The size counts wide characters, the terminating null included. A text that does not fit is
    // not shortened: wcscpy_s treats it as an invalid parameter.
    wcscpy_s(buffer, size, text(101).c_str());
}

bool Jtwriter::canExport(const wchar_t* path) {
    return isOneOf(qrx::FilePath(path).getExt(), {text(103), L".jt95", L".jt100"});
}

int Jtwriter::exportFile(const wchar_t* path, std::shared_ptr<qrx::IDocument> const& document,
                         std::shared_ptr<void> handle) {
    handle.reset();  // a host object the export has no use for
    // No path names no file, and without a document there is no model to write.
    if (!path || !document)
        return -1;
    try {
        qrx::FilePath const file(path);
        // The chosen extension only picks the version: every road writes "<name>.jt".
        HPS::UTF8 const output(withExtension(file, text(103)));
        // The comparison ignores case: "part.JT95" gives JT95, while "part.jt" and "part.jt100"
        // both give JT100.
        HPS::Exchange::JT::Version const version = _wcsicmp(file.getExt().c_str(), L".jt95") == 0
                                                       ? HPS::Exchange::JT::Version::JT95
                                                       : HPS::Exchange::JT::Version::JT100;
        // The default kit supplies every option that the three calls below do not set.
        HPS::Exchange::ExportJTOptionsKit kit = HPS::Exchange::ExportJTOptionsKit::GetDefault();
        kit.SetPMI(true);
        kit.SetContent(HPS::Exchange::JT::Content::GeometryAndTessellation);
        kit.SetVersion(version);
        HPS::Exchange::CADModel model(document->GetCADModel());
        HPS::Exchange::File::ExportJT(model, output.GetBytes(), kit);
    } catch (HPS::IOException const&) {
        // Only HPS::IOException becomes a return code; an exception of another type passes on to
        // the caller.
        return -1;
    }
    return 0;
}
