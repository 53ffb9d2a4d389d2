#pragma once

// What the demo host's commands share: plug-in objects loaded from their libraries, model
// documents opened as the host opens a file, and the feature browser's roads.

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <qrx/IPlugin.h>
#include <qrxsgutils/StringUtils.h>
#include <sim/import.h>
#include <sim/plugin_library.h>
#include <sim/sim.h>

namespace hostsim {

// A plug-in object with the library it came from; the object goes before the library.
class LoadedPlugin {
  public:
    explicit LoadedPlugin(std::string path) : path_(std::move(path)), library_(path_) {
        if (!library_.loaded()) {
            // The loader's message names the file already.
            std::fprintf(stderr, "%s\n", library_.error().c_str());
            return;
        }
        library_.createPlugin(&plugin_);
        if (!plugin_)
            std::fprintf(stderr, "%s: createPlugin made no object\n", path_.c_str());
    }
    ~LoadedPlugin() { release(); }
    // Destroys the object and keeps the library, whose code may still be needed to free what
    // the object handed out (a schema it made for a document, say).
    void release() {
        if (plugin_)
            library_.destroyPlugin(&plugin_);
    }
    LoadedPlugin(LoadedPlugin const&) = delete;
    LoadedPlugin& operator=(LoadedPlugin const&) = delete;

    qrx::IPlugin* plugin() const { return plugin_; }
    std::string name() const { return qrxsgutils::StringUtils::convert(plugin_->name()); }

  private:
    std::string path_;
    sim::PluginLibrary library_;
    qrx::IPlugin* plugin_ = nullptr;
};

// The document of a model description, opened as the host opens a file; none, with the
// reader's message, when the description cannot be read.
inline std::shared_ptr<sim::Document> openDocument(std::string const& model) {
    std::string error;
    std::shared_ptr<sim::Document> document = sim::loadDocument(model, error);
    if (!document)
        std::fprintf(stderr, "%s\n", error.c_str());
    return document;
}

// hostsim features <model> <featurebrowser.so> [options]
int features(std::vector<std::string> const& args);
// hostsim report <model> <featurebrowser.so>
int report(std::vector<std::string> const& args);

}  // namespace hostsim
