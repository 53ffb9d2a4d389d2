// hostsim: a command-line stand-in of the host. It loads plug-in libraries by path, as the
// host does, and drives them.
//
//   hostsim list <plugin.so>...      print each plug-in's name, type, GUID and version
//   hostsim export <model.json> <target path> <exporter.so>...
//                                    export the model described by the file to the path, the
//                                    host's way: the first exporter whose canExport accepts
//                                    the path writes it
//   hostsim import <path> <importer.so>...
//                                    tell which importer claims the path and create its
//                                    document
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include <qrx/IPlugin.h>
#include <qrxexp/IExporter.h>
#include <qrximp/CADImporterDoc.h>
#include <qrximp/IImporter.h>
#include <qrxsgutils/StringUtils.h>
#include <sim/exchange.h>
#include <sim/import.h>
#include <sim/plugin_library.h>
#include <sim/sim.h>
#include <utf.h>

#include "hostsim.h"

namespace {

using hostsim::LoadedPlugin;
using hostsim::openDocument;
using qrxsgutils::StringUtils;

int usage() {
    std::fprintf(stderr,
                 "usage:\n"
                 "  hostsim list <plugin.so>...\n"
                 "  hostsim export <model.json> <target path> <exporter.so>...\n"
                 "  hostsim import <path> <importer.so>...\n"
                 "  hostsim features <model.json> <featurebrowser.so> [options]\n"
                 "  hostsim report <model.json> <featurebrowser.so>\n");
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
        LoadedPlugin loaded(path);
        qrx::IPlugin* plugin = loaded.plugin();
        if (!plugin) {
            status = 1;
            continue;
        }
        std::wstring version;
        plugin->version(version);
        std::printf(
            "%s\n  name:    %s\n  type:    %d (%s)\n  id:      %s\n  version: %s\n"
            "  release: %s\n",
            path.c_str(), loaded.name().c_str(), plugin->type(), typeName(plugin->type()),
            StringUtils::convert(plugin->id().toString()).c_str(),
            StringUtils::convert(version).c_str(),
            StringUtils::convert(sim::releaseDate(*plugin)).c_str());
    }
    return status;
}

// Tells what the kit's writers were asked to write and what the user was shown.
void printRecords() {
    for (sim::ExportRecord const& r : sim::exportRequests()) {
        std::printf("  request: %s \"%s\"", r.function.c_str(), r.path.c_str());
        if (!r.kit.empty())
            std::printf(" with %s%s", r.kit.c_str(), r.defaultKit ? " (default)" : "");
        for (auto const& option : r.options)
            std::printf(", %s %s", option.first.c_str(), option.second.c_str());
        std::printf("\n");
    }
    for (sim::MessageBoxRecord const& box : sim::messageBoxes())
        std::printf("  message box: %s\n", StringUtils::convert(box.text).c_str());
}

std::vector<std::unique_ptr<LoadedPlugin>> loadAll(std::vector<std::string> const& libraries) {
    std::vector<std::unique_ptr<LoadedPlugin>> plugins;
    for (std::string const& library : libraries)
        plugins.push_back(std::make_unique<LoadedPlugin>(library));
    return plugins;
}

int exportModel(std::string const& model, std::string const& target,
                std::vector<std::string> const& libraries) {
    std::shared_ptr<sim::Document> document = openDocument(model);
    if (!document)
        return 1;
    std::wstring const path = qrxplat::fromFileName(target);

    for (auto const& loaded : loadAll(libraries)) {
        auto* exporter = dynamic_cast<qrxexp::IExporter*>(loaded->plugin());
        if (!exporter)
            continue;
        if (!exporter->canExport(path.c_str())) {
            std::printf("%s does not export %s\n", loaded->name().c_str(), target.c_str());
            continue;
        }
        std::printf("%s exports %s\n", loaded->name().c_str(), target.c_str());
        int answer = exporter->exportFile(path.c_str(), document, std::make_shared<int>(0));
        std::printf("  exportFile answered %d\n", answer);
        printRecords();
        return answer == 0 ? 0 : 1;
    }
    std::fprintf(stderr, "no exporter accepts %s\n", target.c_str());
    return 1;
}

int importClaim(std::string const& target, std::vector<std::string> const& libraries) {
    std::wstring const path = qrxplat::fromFileName(target);
    for (auto const& loaded : loadAll(libraries)) {
        auto* importer = dynamic_cast<qrximp::IImporter*>(loaded->plugin());
        if (!importer || !importer->canImport(path.c_str()))
            continue;
        std::printf("%s claims %s\n", loaded->name().c_str(), target.c_str());
        std::shared_ptr<qrx::IDocument> document =
            importer->createDocument(std::make_shared<int>(0), path.c_str());
        auto* cad = dynamic_cast<qrximp::CADImporterDoc*>(document.get());
        if (cad)
            std::printf("  document: CADImporterDoc for %s\n",
                        StringUtils::convert(cad->getPath()).c_str());
        else
            std::printf("  document: %s\n", document ? "of another kind" : "none");
        return document ? 0 : 1;
    }
    std::fprintf(stderr, "no importer claims %s\n", target.c_str());
    return 1;
}

int run(std::string const& command, std::vector<std::string> const& args) {
    if (command == "list" && !args.empty())
        return list(args);
    if (command == "export" && args.size() >= 3)
        return exportModel(args[0], args[1], {args.begin() + 2, args.end()});
    if (command == "import" && args.size() >= 2)
        return importClaim(args[0], {args.begin() + 1, args.end()});
    if (command == "features" && args.size() >= 2)
        return hostsim::features(args);
    if (command == "report" && args.size() >= 2)
        return hostsim::report(args);
    return usage();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return usage();
    try {
        return run(argv[1], std::vector<std::string>(argv + 2, argv + argc));
    } catch (std::exception const& e) {
        // What the plug-ins let through would reach the host.
        std::fprintf(stderr, "%s: %s\n", argv[1], e.what());
        return 1;
    }
}
