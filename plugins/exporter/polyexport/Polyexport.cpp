/*
 * Exports a document's CAD model to one of several mesh and scene formats, chosen by the path's
 * extension. exportFile compares the extension with texts from the string table and calls the
 * matching writer. U3D, FBX and glTF share one template that differs only in option kit and
 * library function; OBJ and VRML have their own code. Those two also report an HPS::IOException in
 * a message box, whereas the template only returns -1.
 */
#include "Polyexport.h"

#include <qrx/FilePath.h>
#include <qrxexchange/HOOPSUtils.h>
#include <qrxsgutils/StringUtils.h>
#include <sprk_exchange.h>
#include <windows.h>

#include "common/ExtensionMatch.h"
#include "common/ProductRelease.h"
#include "common/StringTable.h"

namespace {

const wchar_t* const kGuid = L"{4970FD29-4DA4-4B09-BFAC-A60C343CFD15}";

StringTable const text(L"polyexport.dll");

// The message of the OBJ and VRML roads. An over-long exception text is cut to fit the
// buffer.
void showFailure(const char* writer, HPS::IOException const& e) {
    char message[1024];
    _snprintf_s(message, _TRUNCATE, "%s threw an exception: %s", writer, e.what());
    // The box has no owner window, and the export does not return until the user closes it.
    MessageBoxA(nullptr, message, nullptr, MB_OK);
}

// The road of the writers that take a default option kit.
template <typename Kit, typename Export>
int writeWithKit(const wchar_t* path, std::shared_ptr<qrx::IDocument> const& document,
                 Export exportModel) {
    // The caller names the kit type, and the compiler deduces the type of the export function.
    // That function must accept the model, the UTF-8 path and the kit, in this order.
    try {
        // The library takes the path as UTF-8 bytes. The converted text is a named object so that
        // the bytes from GetBytes last through the export call.
        HPS::UTF8 file(path);
        Kit kit = Kit::GetDefault();
        HPS::Exchange::CADModel model(document->GetCADModel());
        // Anything the export function returns is ignored, so an exception is the only sign of
        // failure here.
        exportModel(model, file.GetBytes(), kit);
    } catch (HPS::IOException const&) {
        return -1;
    }
    return 0;
}

}  // namespace

Polyexport::Polyexport() : qrxexp::IExporter(kGuid) {
    addReleaseDate(kReleaseDate);
    addVersion(qrxsgutils::StringUtils::convert(kReleaseVersion).c_str());
}

Polyexport::~Polyexport() = default;

const wchar_t* Polyexport::name() {
    return L"Polyexport";
}

int Polyexport::type() {
    return 1;
}

std::shared_ptr<qrx::Preferences> Polyexport::loadPreferences(std::shared_ptr<IPreferenceStore>) {
    // This exporter has no settings, so there is no object to hand out and nothing to save.
    return nullptr;
}

void Polyexport::savePreferences(std::shared_ptr<IPreferenceStore>,
                                 std::shared_ptr<qrx::Preferences>) {}

void Polyexport::fileFilter(wchar_t* buffer, unsigned size) {
    // The buffer must hold the whole filter text and its null; wcscpy_s does not cut a longer one.
    wcscpy_s(buffer, size, text(101).c_str());
}

bool Polyexport::canExport(const wchar_t* path) {
    // These are the same seven entries that exportFile dispatches on. Keep the two in step: an
    // extension listed only here would be accepted and then end in -1.
    return isOneOf(qrx::FilePath(path).getExt(),
                   {text(102), text(114), text(115), text(113), text(110), text(112), text(111)});
}

int Polyexport::exportFile(const wchar_t* path, std::shared_ptr<qrx::IDocument> const& document,
                           std::shared_ptr<void> handle) {
    handle.reset();  // a host object the export has no use for
    // Without a document there is no model to write.
    if (!path || !document)
        return -1;
    // Each lookup reads the string table anew, so the texts are fetched once before the
    // comparisons.
    std::wstring const obj = text(102), gltf = text(114), glb = text(115), u3d = text(113),
                       fbx = text(110), vrml = text(112), wrl = text(111);
    std::wstring const ext = qrx::FilePath(path).getExt();
    if (isOneOf(ext, {obj}))
        return writeObj(path, document);
    if (isOneOf(ext, {u3d}))
        return writeU3d(path, document);
    if (isOneOf(ext, {fbx}))
        return writeFbx(path, document);
    if (isOneOf(ext, {gltf, glb}))
        return writeGltf(path, document);
    if (isOneOf(ext, {vrml, wrl}))
        return writeVrml(path, document);
    // An extension outside the seven, or a path with none, ends here with nothing written.
    return -1;
}

int Polyexport::writeObj(const wchar_t* path, std::shared_ptr<qrx::IDocument> const& document) {
    try {
        HPS::Exchange::CADModel model(document->GetCADModel());
        // exportOBJ takes the model's underlying exchange entity and a wide path, so this writer
        // needs neither an option kit nor a UTF-8 conversion.
        void* entity = model.GetExchangeEntity();
        // False means nothing was written: the host must not take it for success.
        if (!HOOPSUtils::exportOBJ(entity, std::wstring(path)))
            return -1;
    } catch (HPS::IOException const& e) {
        // Only an exception brings up the box; a false result from exportOBJ above returns -1
        // silently.
        showFailure("HPS::OBJ::File::Export", e);
        return -1;
    }
    return 0;
}

int Polyexport::writeU3d(const wchar_t* path, std::shared_ptr<qrx::IDocument> const& document) {
    return writeWithKit<HPS::Exchange::ExportU3DOptionsKit>(path, document,
                                                            HPS::Exchange::File::ExportU3D);
}

int Polyexport::writeFbx(const wchar_t* path, std::shared_ptr<qrx::IDocument> const& document) {
    return writeWithKit<HPS::Exchange::ExportFBXOptionsKit>(path, document,
                                                            HPS::Exchange::File::ExportFBX);
}

int Polyexport::writeGltf(const wchar_t* path, std::shared_ptr<qrx::IDocument> const& document) {
    // One function and one kit for both forms: the plug-in does not choose between them.
    return writeWithKit<HPS::Exchange::ExportGLTFOptionsKit>(path, document,
                                                             HPS::Exchange::File::ExportGLTF);
}

int Polyexport::writeVrml(const wchar_t* path, std::shared_ptr<qrx::IDocument> const& document) {
    try {
        HPS::UTF8 file(path);
        HPS::Exchange::CADModel model(document->GetCADModel());
        // The VRML call takes no option kit, so it does not fit writeWithKit.
        HPS::Exchange::File::ExportVRML(model, file.GetBytes());
    } catch (HPS::IOException const& e) {
        showFailure("HPS::VRML::File::Export", e);
        return -1;
    }
    return 0;
}
