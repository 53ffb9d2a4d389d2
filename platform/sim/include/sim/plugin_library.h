#pragma once

// Loads a plug-in library by path, as the host does, and drives its entry pair.

#include <string>

#include <qrx/IPlugin.h>

#define SIM_API __attribute__((visibility("default")))

namespace sim {

class SIM_API PluginLibrary {
  public:
    // Loads the library; error() tells what went wrong when loaded() is false.
    explicit PluginLibrary(std::string const& path);
    ~PluginLibrary();
    PluginLibrary(PluginLibrary const&) = delete;
    PluginLibrary& operator=(PluginLibrary const&) = delete;

    bool loaded() const { return create_ && destroy_; }
    std::string const& error() const { return error_; }

    // The library's own entry points.
    int createPlugin(qrx::IPlugin** plugin) const { return create_(plugin); }
    int destroyPlugin(qrx::IPlugin** plugin) const { return destroy_(plugin); }

  private:
    void* handle_ = nullptr;
    QrxCreatePluginFn create_ = nullptr;
    QrxDestroyPluginFn destroy_ = nullptr;
    std::string error_;
};

// The release date the plug-in recorded with the host; empty when it recorded none.
SIM_API std::wstring releaseDate(qrx::IPlugin const& plugin);

// The directory of the running program, where the build puts the plug-in libraries.
SIM_API std::string programDirectory();

}  // namespace sim
