/*
 * Presents an importer that picks files by extension and answers a CADImporterDoc for the path it
 * is given. The path goes into the new document without being opened by this code, and nothing
 * from one call is kept for the next. There are no settings: loading answers null and saving does
 * nothing.
 */
#include "Pkgreader.h"

#include <qrx/FilePath.h>
#include <qrximp/CADImporterDoc.h>
#include <qrxsgutils/StringUtils.h>
#include <windows.h>

#include "common/ExtensionMatch.h"
#include "common/ProductRelease.h"

namespace {

const wchar_t* const kGuid = L"{F0C01177-36F6-49C2-B05C-28E9B663521B}";

}  // namespace

Pkgreader::Pkgreader() : qrximp::IImporter(kGuid) {
    addReleaseDate(kReleaseDate);
    addVersion(qrxsgutils::StringUtils::convert(kReleaseVersion).c_str());
}

Pkgreader::~Pkgreader() {
    delegate_.reset();
}

const wchar_t* Pkgreader::name() {
    return L"Pkgreader";
}

int Pkgreader::type() {
    return 0;
}

std::shared_ptr<qrx::Preferences> Pkgreader::loadPreferences(std::shared_ptr<IPreferenceStore>) {
    return nullptr;
}

void Pkgreader::savePreferences(std::shared_ptr<IPreferenceStore>,
                                std::shared_ptr<qrx::Preferences>) {}

// The one size bounds both buffers, so the host must give each of them at least that many wide
// characters, terminator included.
void Pkgreader::fileFilter(wchar_t* description, unsigned size, wchar_t* groups) {
    wcscpy_s(description, size, L"OneSpace Designer Files");
    std::wstring const text =
        std::wstring(L"100,*.pkg;,Legacy File Formats,") + L"104,*.pkg;,All Supported Files";
    wcscpy_s(groups, size, text.c_str());
}

bool Pkgreader::canImport(const wchar_t* path) {
    return isOneOf(qrx::FilePath(path).getExt(),
                   {L".pkg", L".sdp", L".sdpc", L".sdw", L".sdwc", L".sda", L".sdac", L".bdl",
                    L".ses", L".sds", L".sdsc"});
}

std::shared_ptr<qrx::IDocument> Pkgreader::createDocument(std::shared_ptr<void> handle,
                                                          const wchar_t* path) {
    std::shared_ptr<qrx::IDocument> document = std::make_shared<qrximp::CADImporterDoc>(path);
    handle.reset();  // a host object the importer has no use for
    return document;
}

int Pkgreader::delegateOperation(int operation, void* data) {
    return delegate_ ? delegate_->delegateOperation(operation, data) : -1;
}
