#pragma once

#include <memory>

#include <qrx/Api.h>
#include <qrx/IDocument.h>
#include <sprk_exchange.h>

namespace qrxexchange {

// The host's feature importer: reads the feature trees of a document's CAD model into the
// document's feature schema (22).
class QRX_HOST_API FeaturePopulator {
  public:
    FeaturePopulator(HPS::CADModel const& model, std::shared_ptr<qrx::IDocument> document);
    ~FeaturePopulator();
    FeaturePopulator(FeaturePopulator const&) = delete;
    FeaturePopulator& operator=(FeaturePopulator const&) = delete;

    // Fills the document's feature schema, which must be there; 0 on success. On failure the
    // schema is left as it was.
    A3DStatus populate();

  private:
    HPS::CADModel model_;
    std::shared_ptr<qrx::IDocument> document_;
};

}  // namespace qrxexchange
