#pragma once

#include <memory>
#include <string>

#include <qrx/Api.h>
#include <qrx/IHint.h>
#include <windows.h>

namespace qrx {

// The host's record of which commands and plug-ins were used.
class QRX_HOST_API ICommandRegistry {
  public:
    virtual ~ICommandRegistry();
    virtual void recordCommand(UINT id) = 0;
    virtual void recordPlugin(std::wstring const& name) = 0;

  protected:
    ICommandRegistry() = default;
    ICommandRegistry(ICommandRegistry const&) = default;
    ICommandRegistry& operator=(ICommandRegistry const&) = default;
};

// The host application.
class QRX_HOST_API IApplication {
  public:
    virtual ~IApplication();
    // The view that receives the plug-ins' hints; empty when there is none.
    virtual std::shared_ptr<IView> getView() = 0;
    virtual ICommandRegistry* getCommandRegistry() = 0;
    // Opens the host's settings dialog.
    virtual void openSettings() = 0;

  protected:
    IApplication() = default;
    IApplication(IApplication const&) = default;
    IApplication& operator=(IApplication const&) = default;
};

// Deleter for shared pointers to objects that the host owns.
struct NULLDeleter {
    template <typename T>
    void operator()(T*) const {}
};

}  // namespace qrx
