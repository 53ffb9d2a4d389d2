#pragma once

#include <qrx/Api.h>

namespace qrx {

class IHint;

// A pane that lives in the host's outlook bar: the framework tells it of hints and of its tab
// becoming active or inactive. Both default to doing nothing.
class QRX_HOST_API IOutlookPane {
  public:
    virtual ~IOutlookPane();
    virtual void OnUpdate(IHint* hint);
    virtual void OnActivateChange(bool active);

  protected:
    IOutlookPane() = default;
    IOutlookPane(IOutlookPane const&) = default;
    IOutlookPane& operator=(IOutlookPane const&) = default;
};

}  // namespace qrx
