// Plug-in files that are not whole: copies of a built plug-in cut short, as a failed copy or
// download leaves them. The demo host refuses each as it refuses any file that is not a
// plug-in, with the loader's words and status 1, and never crashes; a copy that holds every
// segment the loader maps still loads.
#include <gtest/gtest.h>

#include <elf.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "hostsim_run.h"
#include "run_directory.h"

namespace {

namespace fs = std::filesystem;
using hostsimtest::Output;
using hostsimtest::quoted;

// Where the last loadable segment of the ELF image ends in its file.
size_t endOfSegments(std::string const& image) {
    Elf64_Ehdr header;
    if (image.size() < sizeof header)
        return 0;
    std::copy_n(image.data(), sizeof header, reinterpret_cast<char*>(&header));
    size_t end = 0;
    for (int i = 0; i < header.e_phnum; ++i) {
        Elf64_Phdr segment;
        size_t const at = header.e_phoff + i * sizeof segment;
        if (at + sizeof segment > image.size())
            return 0;
        std::copy_n(image.data() + at, sizeof segment, reinterpret_cast<char*>(&segment));
        if (segment.p_type == PT_LOAD)
            end = std::max<size_t>(end, segment.p_offset + segment.p_filesz);
    }
    return end;
}

class PluginFiles : public ::testing::Test {
  protected:
    void SetUp() override { dir = testsupport::newDirectory("plugins"); }
    void TearDown() override { fs::remove_all(dir); }

    // hostsim list on a file holding `bytes`.
    Output list(std::string const& bytes) const {
        std::string const path = (dir / "featurebrowser.so").string();
        std::ofstream(path, std::ios::binary) << bytes;
        return hostsimtest::runHostsim(dir, "list " + quoted(path));
    }
    std::string refusal(std::string const& reason) const {
        std::string const path = (dir / "featurebrowser.so").string();
        return path + ": " + reason + "\n";
    }

    fs::path dir;
};

TEST_F(PluginFiles, ACopyCutShortIsRefusedAsNoPlugin) {
    std::string const whole = hostsimtest::readFile(hostsimtest::builtFile("featurebrowser.so"));
    size_t const end = endOfSegments(whole);
    ASSERT_GT(end, size_t{64 * 1024}) << "the cuts below fall inside the segments";
    ASSERT_LE(end, whole.size());
    Elf64_Ehdr const* header = reinterpret_cast<Elf64_Ehdr const*>(whole.data());
    size_t const headers = header->e_phoff + header->e_phnum * sizeof(Elf64_Phdr);
    // Up to the end of the program headers the loader finds the fault itself.
    struct Cut {
        size_t at;
        const char* reason;
    };
    for (Cut const cut : {Cut{0, "file too short"}, Cut{10, "file too short"},
                          Cut{sizeof(Elf64_Ehdr), "cannot read file data"},
                          Cut{headers - 1, "cannot read file data"}, Cut{headers, "file too short"},
                          Cut{4096, "file too short"}, Cut{64 * 1024, "file too short"},
                          Cut{end / 2, "file too short"}, Cut{end - 1, "file too short"}}) {
        SCOPED_TRACE("cut at " + std::to_string(cut.at));
        Output const run = list(whole.substr(0, cut.at));
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, refusal(cut.reason));
    }
}

TEST_F(PluginFiles, AFileThatIsNotELFIsRefused) {
    Output const run = list("#!/bin/sh\necho not a library\n" + std::string(8192, '\n'));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, refusal("invalid ELF header"));
}

// What lies after the segments (the tables of sections and symbols) the loader never reads.
TEST_F(PluginFiles, ACopyHoldingEverySegmentLoads) {
    std::string const whole = hostsimtest::readFile(hostsimtest::builtFile("featurebrowser.so"));
    for (size_t size : {whole.size(), endOfSegments(whole)}) {
        SCOPED_TRACE("a copy of " + std::to_string(size) + " bytes");
        Output const run = list(whole.substr(0, size));
        EXPECT_EQ(run.status, 0) << run.out;
        EXPECT_NE(run.out.find("\n  name:    Featurebrowser\n"), std::string::npos) << run.out;
    }
}

}  // namespace
