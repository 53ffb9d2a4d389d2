#pragma once

#include <string>

#include <qrx/Api.h>
#include <qrxsg/Schema.h>

namespace qrxsg {

// Schema 8: information on the document's model file.
class QRX_HOST_API SCInfo : public Schema {
  public:
    explicit SCInfo(std::wstring file = std::wstring(), int infoCode = 0);
    ~SCInfo() override;
    short type() const override;

    // The model file's path.
    std::wstring const& file() const { return file_; }

    int infoCode;

  private:
    std::wstring file_;
};

}  // namespace qrxsg
