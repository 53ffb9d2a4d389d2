#pragma once

#include <memory>
#include <string>

#include <qrx/Api.h>
#include <qrx/GUID.h>
#include <qrx/Preferences.h>
#include <windows.h>

namespace qrx {

// The base of every plug-in object. Plug-in types: 0 importer, 1 exporter, 2 GUI plug-in.
class QRX_HOST_API IPlugin {
  public:
    virtual ~IPlugin();
    virtual const wchar_t* name() = 0;
    virtual int type() = 0;
    virtual GUID const& id() const;
    virtual std::shared_ptr<Preferences> loadPreferences(
        std::shared_ptr<IPreferenceStore> store) = 0;
    virtual void savePreferences(std::shared_ptr<IPreferenceStore> store,
                                 std::shared_ptr<Preferences> preferences) = 0;
    // The host default: a new, empty list.
    virtual std::shared_ptr<Preferences> loadDefaultPreferences();
    virtual void setParent(HINSTANCE module);
    virtual void version(std::wstring& text) const;

    IPlugin(IPlugin const&) = delete;
    IPlugin& operator=(IPlugin const&) = delete;

  protected:
    explicit IPlugin(const wchar_t* guid);
    void addReleaseDate(const wchar_t* date);
    void addVersion(const wchar_t* version);
    HINSTANCE parentModule() const { return module_; }

  private:
    GUID id_;
    std::wstring version_;
    HINSTANCE module_ = nullptr;
};

}  // namespace qrx

// The entry pair every plug-in library exports.
extern "C" {
typedef int (*QrxCreatePluginFn)(qrx::IPlugin** plugin);
typedef int (*QrxDestroyPluginFn)(qrx::IPlugin** plugin);
}
