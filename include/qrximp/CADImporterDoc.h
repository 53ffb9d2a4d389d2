#pragma once

#include <string>

#include <qrx/Api.h>
#include <qrx/IDocument.h>

namespace qrximp {

// The host's generic importer document. It reads the file that its path names when the host
// loads it, not before.
class QRX_HOST_API CADImporterDoc : public qrx::IDocument {
  public:
    explicit CADImporterDoc(const wchar_t* path);
    ~CADImporterDoc() override;

    // The path it was made for (empty for null).
    std::wstring const& getPath() const { return path_; }

  private:
    std::wstring path_;
};

}  // namespace qrximp
