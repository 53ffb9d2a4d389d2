// hostsim: a command-line stand-in of the host. It loads plug-in libraries by path, as the
// host does, and drives them.
//
//   hostsim list <plugin.so>...      print each plug-in's name, type, GUID and version
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <qrx/IPlugin.h>
#include <qrxsgutils/StringUtils.h>
#include <sim/plugin_library.h>

namespace {

using qrxsgutils::StringUtils;

int usage() {
    std::fprintf(stderr,
                 "usage:\n"
                 "  hostsim list <plugin.so>...\n");
    return 2;
}

const char* typeName(int type) {
    switch (type) {
        case 0:
            return "importer";
        case 1:
            return "exporter";
        case 2:
            return "GUI plug-in";
        default:
            return "unknown";
    }
}

int list(std::vector<std::string> const& paths) {
    int status = 0;
    for (std::string const& path : paths) {
        sim::PluginLibrary library(path);
        if (!library.loaded()) {
            std::fprintf(stderr, "%s: %s\n", path.c_str(), library.error().c_str());
            status = 1;
            continue;
        }
        qrx::IPlugin* plugin = nullptr;
        library.createPlugin(&plugin);
        if (!plugin) {
            std::fprintf(stderr, "%s: createPlugin made no object\n", path.c_str());
            status = 1;
            continue;
        }
        std::wstring version;
        plugin->version(version);
        std::printf(
            "%s\n  name:    %s\n  type:    %d (%s)\n  id:      %s\n  version: %s\n"
            "  release: %s\n",
            path.c_str(), StringUtils::convert(plugin->name()).c_str(), plugin->type(),
            typeName(plugin->type()), StringUtils::convert(plugin->id().toString()).c_str(),
            StringUtils::convert(version).c_str(),
            StringUtils::convert(plugin->releaseDate()).c_str());
        library.destroyPlugin(&plugin);
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return usage();
    std::string command = argv[1];
    std::vector<std::string> args(argv + 2, argv + argc);
    if (command == "list" && !args.empty())
        return list(args);
    return usage();
}
