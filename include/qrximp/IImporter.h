#pragma once

#include <memory>

#include <qrx/Api.h>
#include <qrx/IDocument.h>
#include <qrx/IPlugin.h>

namespace qrximp {

class QRX_HOST_API IDelayImporter {
  public:
    virtual ~IDelayImporter();
    // The host's importer document for `path`; the handle is a host object, only released.
    virtual std::shared_ptr<qrx::IDocument> createDocument(std::shared_ptr<void> handle,
                                                           const wchar_t* path) = 0;
    // An operation the host hands through to a delegate importer: its code and data pass
    // unchanged; the answer is the delegate's.
    virtual int delegateOperation(int operation, void* data) = 0;

  protected:
    IDelayImporter() = default;
    IDelayImporter(IDelayImporter const&) = default;
    IDelayImporter& operator=(IDelayImporter const&) = default;
};

class QRX_HOST_API IImporter : public qrx::IPlugin, public IDelayImporter {
  public:
    ~IImporter() override;
    // Writes the description and the group text, each into a buffer of `size` wide characters.
    virtual void fileFilter(wchar_t* description, unsigned size, wchar_t* groups) = 0;
    virtual bool canImport(const wchar_t* path) = 0;

  protected:
    explicit IImporter(const wchar_t* guid);
};

}  // namespace qrximp
