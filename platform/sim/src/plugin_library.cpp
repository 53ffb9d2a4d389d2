#include <sim/plugin_library.h>

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <vector>

namespace sim {

namespace {

#if __SIZEOF_POINTER__ == 8
using Ehdr = Elf64_Ehdr;
using Phdr = Elf64_Phdr;
const unsigned char kClass = ELFCLASS64;
#else
using Ehdr = Elf32_Ehdr;
using Phdr = Elf32_Phdr;
const unsigned char kClass = ELFCLASS32;
#endif
const unsigned char kByteOrder =
    __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? ELFDATA2LSB : ELFDATA2MSB;

// Whether the file holds every loadable segment that its program headers name. The system
// loader maps those segments and reads them as it links: one beyond the end of a cut copy
// faults the process (SIGBUS) instead of failing the load. What dlopen refuses by itself (no
// ELF file of this machine's class and byte order, headers that are not in the file) is left
// to it, with its own message.
bool holdsItsSegments(std::string const& path) {
    // Without a slash dlopen searches the library path, not the current folder.
    if (path.find('/') == std::string::npos)
        return true;
    int const fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return true;
    struct stat status {};
    Ehdr header;
    std::vector<Phdr> segments;
    if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
        pread(fd, &header, sizeof header, 0) == static_cast<ssize_t>(sizeof header) &&
        std::memcmp(header.e_ident, ELFMAG, SELFMAG) == 0 && header.e_ident[EI_CLASS] == kClass &&
        header.e_ident[EI_DATA] == kByteOrder && header.e_phentsize == sizeof(Phdr)) {
        segments.resize(header.e_phnum);
        size_t const table = segments.size() * sizeof(Phdr);
        if (pread(fd, segments.data(), table, static_cast<off_t>(header.e_phoff)) !=
            static_cast<ssize_t>(table))
            segments.clear();
    }
    close(fd);
    auto const size = static_cast<unsigned long long>(status.st_size);
    for (Phdr const& segment : segments)
        if (segment.p_type == PT_LOAD &&
            (segment.p_offset > size || segment.p_filesz > size - segment.p_offset))
            return false;
    return true;
}

}  // namespace

PluginLibrary::PluginLibrary(std::string const& path) {
    if (!holdsItsSegments(path)) {
        // As the loader words a file too short for its ELF header.
        error_ = path + ": file too short";
        return;
    }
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
