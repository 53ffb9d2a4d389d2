#pragma once

#include <memory>

#include <qrx/Api.h>
#include <qrx/IDocument.h>
#include <qrx/IPlugin.h>

namespace qrxexp {

class QRX_HOST_API IDelayExporter {
  public:
    virtual ~IDelayExporter();
    // Writes the document's model to `path`: 0 on success, -1 on failure. The handle is a
    // host object that the exporter only releases.
    virtual int exportFile(const wchar_t* path, std::shared_ptr<qrx::IDocument> const& document,
                           std::shared_ptr<void> handle) = 0;

  protected:
    IDelayExporter() = default;
    IDelayExporter(IDelayExporter const&) = default;
    IDelayExporter& operator=(IDelayExporter const&) = default;
};

class QRX_HOST_API IExporter : public qrx::IPlugin, public IDelayExporter {
  public:
    ~IExporter() override;
    // Writes the file-type filter into `buffer` of `size` wide characters, terminator included.
    virtual void fileFilter(wchar_t* buffer, unsigned size) = 0;
    virtual bool canExport(const wchar_t* path) = 0;

  protected:
    explicit IExporter(const wchar_t* guid);
};

}  // namespace qrxexp
