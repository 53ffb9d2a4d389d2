#pragma once

#include <memory>
#include <vector>

#include <qrx/Api.h>
#include <qrx/GUID.h>
#include <qrx/IDocument.h>

namespace qrxviz {

// The host's feature highlighting in a document's view. Each answers true on success.
class QRX_HOST_API FeatureHighlightUtils {
  public:
    // Deselects the components that the plug-in selected in the view.
    static bool removeComponentSelection(std::shared_ptr<qrx::IDocument> document,
                                         qrx::GUID const& pluginId);
    static bool unhighlightFeatureSelection(std::shared_ptr<qrx::IDocument> document,
                                            std::vector<int>& ids, bool update);
    static bool highlightFeatureSelection(std::shared_ptr<qrx::IDocument> document,
                                          std::vector<int>& ids, bool update);
};

}  // namespace qrxviz
