/*
 * Writes a document's CAD model as an ACIS file through HOOPS Exchange, in text or binary form.
 * exportFile derives the form and the output name from the path's extension, then turns away
 * documents that carry compare results, and only after that fetches the model and exports it.
 * Extensions and messages come from the string table, except the two output endings, which are
 * fixed in the code.
 */
#include "Satwriter.h"

#include <qrx/FilePath.h>
#include <qrxsg/SCComprae.h>
#include <qrxsgutils/StringUtils.h>
#include <sprk_exchange.h>
#include <windows.h>

#include "common/ExtensionMatch.h"
#include "common/FileNames.h"
#include "common/ProductRelease.h"
#include "common/StringTable.h"

namespace {

const wchar_t* const kGuid = L"{C05EE645-4A50-4A7C-B673-A12909108705}";

StringTable const text(L"satwriter.dll");

// The schema must be present and of this class. The cast gives null for an absent schema as well
// as for one of another class, and both count as no compare results.
bool showsCompareResults(qrx::IDocument const& document) {
    short const kCompareSchema = 29;
    return std::dynamic_pointer_cast<qrxsg::SCComprae>(document.getSchema(kCompareSchema)) !=
           nullptr;
}

}  // namespace

Satwriter::Satwriter() : qrxexp::IExporter(kGuid) {
    addReleaseDate(kReleaseDate);
    addVersion(qrxsgutils::StringUtils::convert(kReleaseVersion).c_str());
}

Satwriter::~Satwriter() = default;

const wchar_t* Satwriter::name() {
    return L"Satwriter";
}

int Satwriter::type() {
    return 1;
}

std::shared_ptr<qrx::Preferences> Satwriter::loadPreferences(std::shared_ptr<IPreferenceStore>) {
    return nullptr;
}

void Satwriter::savePreferences(std::shared_ptr<IPreferenceStore>,
                                std::shared_ptr<qrx::Preferences>) {}

void Satwriter::fileFilter(wchar_t* buffer, unsigned size) {
    wcscpy_s(buffer, size, text(101).c_str());
}

bool Satwriter::canExport(const wchar_t* path) {
    return isOneOf(qrx::FilePath(path).getExt(), {text(102), text(103)});
}

int Satwriter::exportFile(const wchar_t* path, std::shared_ptr<qrx::IDocument> const& document,
                          std::shared_ptr<void> handle) {
    handle.reset();  // a host object the export has no use for
    // No path names no file, and without a document there is no model to write.
    if (!path || !document)
        return -1;
    try {
        qrx::FilePath const file(path);
        // The chosen extension only picks the form: "<name>.sab" binary, else "<name>.sat" text.
        bool const binary = _wcsicmp(file.getExt().c_str(), L".sab") == 0;
        HPS::UTF8 const output(withExtension(file, binary ? L".sab" : L".sat"));
        HPS::Exchange::ExportACISOptionsKit kit = HPS::Exchange::ExportACISOptionsKit::GetDefault();
        // The text form sets nothing and relies on the kit's default.
        if (binary)
            kit.SetBinary(true);
        // Checked before the export call, so a refused document leaves no file. The host gets the
        // same -1 as for a failed export; only the box tells the user the reason.
        if (showsCompareResults(*document)) {
            MessageBoxW(nullptr, text(109).c_str(), text(110).c_str(), MB_OK | MB_ICONINFORMATION);
            return -1;
        }
        HPS::Exchange::CADModel model(document->GetCADModel());
        HPS::Exchange::File::ExportACIS(model, output.GetBytes(), kit);
    } catch (HPS::IOException const&) {
        return -1;
    }
    return 0;
}
