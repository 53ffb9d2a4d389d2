/*
 * Builds the importer document around its path, taking a null path as empty.
 */
#include <qrximp/CADImporterDoc.h>

namespace qrximp {

CADImporterDoc::CADImporterDoc(const wchar_t* path) : path_(path ? path : L"") {}
CADImporterDoc::~CADImporterDoc() = default;

}  // namespace qrximp
