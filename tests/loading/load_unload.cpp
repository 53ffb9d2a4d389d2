// Loads a plug-in library, creates and destroys its plug-in through the entry pair, and
// unloads it again, many rounds, as a host does that opens and closes plug-ins. The program
// does not link the platform library, so each round also loads and unloads that one with the
// plug-in: after dlclose neither may still be in the process, each round must see the same
// identity, and the resident size may grow by no more than a small bound.
//
//   load_unload <plugin.so> <platform library> <rounds> <resident growth bound in KiB, 0: none>

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include <qrx/IPlugin.h>

namespace {

struct Identity {
    std::wstring name;
    int type = -1;
    unsigned char id[sizeof(qrx::GUID)] = {};
    std::wstring version;

    bool operator==(Identity const& other) const {
        return name == other.name && type == other.type &&
               std::memcmp(id, other.id, sizeof id) == 0 && version == other.version;
    }
};

long residentKiB() {
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

bool loaded(std::string const& path) {
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (!handle)
        return false;
    dlclose(handle);  // the reference RTLD_NOLOAD took
    return true;
}

// One round; answers an empty text, or what went wrong.
std::string round(std::string const& path, Identity& identity) {
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* error = dlerror();
        return error ? error : "dlopen failed";
    }
    auto create = reinterpret_cast<QrxCreatePluginFn>(dlsym(library, "createPlugin"));
    auto destroy = reinterpret_cast<QrxDestroyPluginFn>(dlsym(library, "destroyPlugin"));
    std::string failure;
    qrx::IPlugin* plugin = nullptr;
    if (!create || !destroy)
        failure = "the library does not export createPlugin and destroyPlugin";
    else if (create(&plugin) != 0 || !plugin)
        failure = "createPlugin made no plug-in";
    if (plugin) {
        const wchar_t* name = plugin->name();
        identity.name = name ? name : L"";
        identity.type = plugin->type();
        std::memcpy(identity.id, &plugin->id(), sizeof identity.id);
        identity.version.clear();
        plugin->version(identity.version);
        if (destroy(&plugin) != 0 || plugin)
            failure = "destroyPlugin did not destroy the plug-in";
    }
    if (dlclose(library) != 0)
        failure = std::string("dlclose failed: ") + dlerror();
    return failure;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s <plugin.so> <platform library> <rounds> <bound KiB>\n",
                     argv[0]);
        return 2;
    }
    std::string const plugin = argv[1];
    std::string const platform = argv[2];
    long const rounds = std::atol(argv[3]);
    long const bound = std::atol(argv[4]);
    // The first rounds fill the loader's and the C library's caches, which stay.
    long const warmUp = rounds < 10 ? rounds : 10;

    Identity first;
    long residentAfterWarmUp = 0;
    for (long i = 0; i < rounds; ++i) {
        Identity identity;
        std::string failure = round(plugin, identity);
        if (failure.empty() && identity.name.empty())
            failure = "the plug-in has no name";
        if (failure.empty() && i > 0 && !(identity == first))
            failure = "the plug-in's identity changed after reloading";
        if (failure.empty() && loaded(plugin))
            failure = "the plug-in library is still loaded after dlclose";
        if (failure.empty() && loaded(platform))
            failure = "the platform library is still loaded after the plug-in was unloaded";
        if (!failure.empty()) {
            std::fprintf(stderr, "%s, round %ld: %s\n", plugin.c_str(), i + 1, failure.c_str());
            return 1;
        }
        if (i == 0)
            first = identity;
        if (i + 1 == warmUp)
            residentAfterWarmUp = residentKiB();
    }
    long const growth = residentKiB() - residentAfterWarmUp;
    std::printf("%s: %ld rounds, resident size grew by %ld KiB after the first %ld\n",
                plugin.c_str(), rounds, growth, warmUp);
    if (bound > 0 && growth > bound) {
        std::fprintf(stderr, "%s: the resident size grew by %ld KiB, more than %ld KiB\n",
                     plugin.c_str(), growth, bound);
        return 1;
    }
    return 0;
}
