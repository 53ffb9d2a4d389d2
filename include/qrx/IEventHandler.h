#pragma once

#include <hps.h>
#include <qrx/Api.h>

namespace qrx {

// A host object that receives the 3D kit's events.
class QRX_HOST_API IEventHandler : public HPS::EventHandler {
  public:
    ~IEventHandler() override;

  protected:
    IEventHandler() = default;
    IEventHandler(IEventHandler const&) = default;
    IEventHandler& operator=(IEventHandler const&) = default;
};

}  // namespace qrx
