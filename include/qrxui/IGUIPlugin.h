#pragma once

#include <memory>
#include <string>

#include <qrx/Api.h>
#include <qrx/IApplication.h>
#include <qrx/IEventHandler.h>
#include <qrx/IHint.h>
#include <qrx/IPlugin.h>
#include <windows.h>

namespace qrxui {

// The host's command ids and command texts, as a plug-in registers its commands.
class QRX_HOST_API IResourceManager {
  public:
    virtual ~IResourceManager();
    // The host's command id for the plug-in's own command resource id.
    virtual UINT GetCommandId(UINT localId) = 0;
    virtual void SetCommandString(UINT hostCommandId, UINT stringId) = 0;
    // Tells the host of a window that a plug-in made in one of the host's bars.
    virtual void RegisterWindow(HWND window) = 0;

  protected:
    IResourceManager() = default;
    IResourceManager(IResourceManager const&) = default;
    IResourceManager& operator=(IResourceManager const&) = default;
};

// The state of a command's user-interface elements, as the host asks for it.
struct CommandState {
    bool enabled = true;
    bool checked = false;
};

// The base of a GUI plug-in. Every hook has a host default that does nothing.
class QRX_HOST_API IGUIPlugin : public qrx::IPlugin, public qrx::IView, public qrx::IEventHandler {
  public:
    ~IGUIPlugin() override;

    virtual void AddToRibbon(HWND ribbonBar, std::shared_ptr<IResourceManager> resources);
    virtual void AddToOutlookBar(HWND outlookBar, std::shared_ptr<IResourceManager> resources);
    virtual void AddToWindow(HWND window, std::shared_ptr<IResourceManager> resources);
    virtual void OnCommand(HWND window, UINT id, std::shared_ptr<qrx::IApplication> application);
    virtual void OnUpdateCommand(HWND window, UINT id, CommandState* state);
    virtual void AddToContextMenu(HMENU menu, UINT context);
    virtual void OnTabActivate(UINT tab);
    // The English text of the plug-in's string `id`.
    virtual void GetEngString(UINT id, std::wstring& text);
    // True when the plug-in took the key press.
    virtual bool OnHotKeyPress(MSG const* message);
    virtual void ClosePane(std::shared_ptr<qrx::IApplication> application);
    virtual bool IsEnabled();

    // The plug-in's module, as given to setParent.
    HINSTANCE GetModuleHandleW() const { return parentModule(); }

  protected:
    explicit IGUIPlugin(const wchar_t* guid);
};

}  // namespace qrxui
