#include <sim/plugin_library.h>

#include <dlfcn.h>
#include <unistd.h>

#include <climits>

namespace sim {

PluginLibrary::PluginLibrary(std::string const& path) {
    int flags = RTLD_NOW | RTLD_LOCAL;
#ifdef QRX_SANITIZED
    // The sanitizers cannot follow code that dlclose unloads: keep the library resident.
    flags |= RTLD_NODELETE;
#endif
    handle_ = dlopen(path.c_str(), flags);
    if (!handle_) {
        const char* e = dlerror();
        error_ = e ? e : "cannot load " + path;
        return;
    }
    create_ = reinterpret_cast<QrxCreatePluginFn>(dlsym(handle_, "createPlugin"));
    destroy_ = reinterpret_cast<QrxDestroyPluginFn>(dlsym(handle_, "destroyPlugin"));
    if (!create_ || !destroy_)
        error_ = path + " does not export createPlugin and destroyPlugin";
}

PluginLibrary::~PluginLibrary() {
    if (handle_)
        dlclose(handle_);
}

std::string programDirectory() {
    char buf[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        return ".";
    std::string path(buf, static_cast<size_t>(n));
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

}  // namespace sim
