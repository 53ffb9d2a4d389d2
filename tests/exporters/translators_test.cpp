// The four translator libraries as the host loads them: by path with dlopen.
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <qrxexp/IExporter.h>
#include <qrximp/CADImporterDoc.h>
#include <qrximp/IImporter.h>
#include <resource_section.h>
#include <sim/exchange.h>
#include <sim/plugin_library.h>
#include <sim/sim.h>

#include "translator_support.h"

namespace {

using translators::caseName;
using translators::wide;

// A plug-in object of a loaded library, destroyed before the library goes.
class Loaded {
  public:
    // plugin_ already holds its null initializer when this body runs, so a failed load leaves it
    // null and error() tells the reason.
    explicit Loaded(std::string const& name)
        : library_(sim::programDirectory() + "/" + name + ".so") {
        if (library_.loaded())
            library_.createPlugin(&plugin_);
    }
    // The body runs before the members are destroyed, so the object goes while library_ is still
    // open. The other way round, its destructor would be called in code that is no longer mapped.
    ~Loaded() {
        if (plugin_)
            library_.destroyPlugin(&plugin_);
    }
    // A copy would hand the same object to destroyPlugin twice.
    Loaded(Loaded const&) = delete;
    Loaded& operator=(Loaded const&) = delete;

    std::string const& error() const { return library_.error(); }
    sim::PluginLibrary const& library() const { return library_; }
    qrx::IPlugin* plugin() const { return plugin_; }
    // dynamic_cast of a null pointer gives null, so after a failed load both casts answer null,
    // just as for an object of the other kind.
    qrxexp::IExporter* exporter() const { return dynamic_cast<qrxexp::IExporter*>(plugin_); }
    qrximp::IImporter* importer() const { return dynamic_cast<qrximp::IImporter*>(plugin_); }

  private:
    sim::PluginLibrary library_;
    qrx::IPlugin* plugin_ = nullptr;
};

// Each name serves twice: Loaded adds ".so" to it to find the file, and TranslatorClaims uses it
// as the key of its map.
const char* const kLibraries[] = {"polyexport", "jtwriter", "satwriter", "pkgreader"};

struct IdentityCase {
    const char* library;
    const wchar_t* name;
    // 1 for an exporter and 0 for an importer; the identity test derives from it which interface
    // the object must offer.
    int type;
    const wchar_t* guid;
    bool ownPreferences;  // loadPreferences answers a list rather than an empty pointer
};

void PrintTo(IdentityCase const& c, std::ostream* out) {
    *out << c.library;
}

class TranslatorIdentity : public ::testing::TestWithParam<IdentityCase> {};

TEST_P(TranslatorIdentity, CreateHandsOverTheObjectWithItsIdentity) {
    IdentityCase const& c = GetParam();
    Loaded loaded(c.library);
    qrx::IPlugin* plugin = loaded.plugin();
    ASSERT_NE(plugin, nullptr) << loaded.error();

    EXPECT_STREQ(plugin->name(), c.name);
    // Compares addresses, not texts: both calls must return the same storage.
    EXPECT_EQ(plugin->name(), plugin->name());
    EXPECT_EQ(plugin->type(), c.type);
    // Asked a second time, so that an answer that changes between calls would show.
    EXPECT_EQ(plugin->type(), c.type);
    EXPECT_EQ(plugin->id().toString(), c.guid);
    std::wstring version;
    plugin->version(version);
    EXPECT_EQ(version, L"6.5.0.479");
    EXPECT_EQ(sim::releaseDate(*plugin), L"May 20 2025");
    // Together these two lines demand exactly one role: with type 1 the exporter cast must succeed
    // and the importer cast must fail, with type 0 the reverse.
    EXPECT_EQ(c.type == 1, loaded.exporter() != nullptr);
    EXPECT_EQ(c.type == 0, loaded.importer() != nullptr);

    auto store = std::make_shared<translators::CountingStore>();
    EXPECT_EQ(plugin->loadPreferences(store) != nullptr, c.ownPreferences);
    // A null store must give the same kind of answer as a real one.
    EXPECT_EQ(plugin->loadPreferences(nullptr) != nullptr, c.ownPreferences);
    plugin->savePreferences(store, std::make_shared<qrx::Preferences>());
    // Read after loading and saving, so it shows that neither call touched the store.
    EXPECT_EQ(store->uses, 0);
}

TEST_P(TranslatorIdentity, DestroyDeletesAndNullsAndLeavesNullAlone) {
    Loaded loaded(GetParam().library);
    ASSERT_TRUE(loaded.library().loaded()) << loaded.error();
    // A second object beside the one that Loaded made and still holds; the library must cope with
    // both at once.
    qrx::IPlugin* plugin = nullptr;
    EXPECT_EQ(loaded.library().createPlugin(&plugin), 0);
    ASSERT_NE(plugin, nullptr);
    EXPECT_EQ(loaded.library().destroyPlugin(&plugin), 0);
    EXPECT_EQ(plugin, nullptr);
    // The pointer is null by now, so this is the case of an empty pointer; the next line passes no
    // pointer at all. Both must answer 0.
    EXPECT_EQ(loaded.library().destroyPlugin(&plugin), 0);
    EXPECT_EQ(loaded.library().destroyPlugin(nullptr), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Libraries, TranslatorIdentity,
    ::testing::Values(IdentityCase{"polyexport", L"Polyexport", 1,
                                   L"{4970FD29-4DA4-4B09-BFAC-A60C343CFD15}", false},
                      IdentityCase{"jtwriter", L"Jtwriter", 1,
                                   L"{E6AEA9FC-9B2E-4D51-AA4B-B80245A6E7B4}", true},
                      IdentityCase{"satwriter", L"Satwriter", 1,
                                   L"{C05EE645-4A50-4A7C-B673-A12909108705}", false},
                      IdentityCase{"pkgreader", L"Pkgreader", 0,
                                   L"{F0C01177-36F6-49C2-B05C-28E9B663521B}", false}),
    [](auto const& p) { return std::string(p.param.library); });

// The languages each library's string table carries. Every text that the plug-ins read is
// the same in all of them, so a missing table or entry would hide behind the English fallback.
struct LanguageCase {
    const char* library;
    // Strings are looked up under this .dll name, while the library itself is opened as a .so
    // file.
    const wchar_t* module;
    std::vector<unsigned> languages;
    std::vector<unsigned> ids;  // texts the same in every language
};

void PrintTo(LanguageCase const& c, std::ostream* out) {
    *out << c.library;
}

class TranslatorLanguages : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(TranslatorLanguages, EachLanguageOfTheTableHoldsEveryTextAndNoOtherLanguageIsCarried) {
    LanguageCase const& c = GetParam();
    Loaded loaded(c.library);
    ASSERT_TRUE(loaded.library().loaded()) << loaded.error();
    // The union of the languages of all four tables, asked of every library, so that a surplus
    // table shows as well as a missing one. For pkgreader, which lists no 1034, each id must give
    // null in that language.
    for (unsigned language : {1031u, 1033u, 1034u, 1036u, 1041u, 1042u, 1046u, 2052u}) {
        SCOPED_TRACE(language);
        bool const carried =
            std::find(c.languages.begin(), c.languages.end(), language) != c.languages.end();
        for (unsigned id : c.ids) {
            SCOPED_TRACE(id);
            const wchar_t* text = qrxres::findString(c.module, language, id);
            ASSERT_EQ(text != nullptr, carried);
            if (text) {
                // Compares the contents, as each language may hold its own copy of the text. For
                // 1033 the entry is compared with itself.
                EXPECT_STREQ(text, qrxres::findString(c.module, 1033, id));
            }
        }
    }
}

// The lists differ: jtwriter has no 1046, and pkgreader has none of 1034, 1046 and 2052. A
// language added to a library must be added here too, or the test fails on finding its text.
INSTANTIATE_TEST_SUITE_P(
    Libraries, TranslatorLanguages,
    ::testing::Values(LanguageCase{"polyexport",
                                   L"polyexport.dll",
                                   {1031, 1033, 1034, 1036, 1041, 1042, 1046, 2052},
                                   {101, 102, 110, 111, 112, 113, 114, 115}},
                      LanguageCase{"jtwriter",
                                   L"jtwriter.dll",
                                   {1031, 1033, 1034, 1036, 1041, 1042, 2052},
                                   {101, 103}},
                      LanguageCase{"satwriter",
                                   L"satwriter.dll",
                                   {1031, 1033, 1034, 1036, 1041, 1042, 1046, 2052},
                                   {101, 102, 103}},
                      LanguageCase{"pkgreader",
                                   L"pkgreader.dll",
                                   {1031, 1033, 1036, 1041, 1042},
                                   {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112}}),
    [](auto const& p) { return std::string(p.param.library); });

// Which library claims a path; nullptr where none may. Every library is asked each path, and
// only the named one may answer yes.
struct ClaimCase {
    const char* path;
    const char* claimant;
};

void PrintTo(ClaimCase const& c, std::ostream* out) {
    *out << c.path;
}

class TranslatorClaims : public ::testing::TestWithParam<ClaimCase> {
  protected:
    // Loads the libraries once for a whole suite instead of once per path. gtest counts the
    // parameterised cases and the TEST_F below as two suites, so this runs for each of them,
    // starting from the map that TearDownTestSuite emptied.
    static void SetUpTestSuite() {
        for (const char* name : kLibraries)
            loaded_.emplace(name, std::make_unique<Loaded>(name));
    }
    // Destroys the objects and closes the libraries while the program still runs normally, not
    // among the static destructors at exit.
    static void TearDownTestSuite() { loaded_.clear(); }

    // The casts decide which question is put: canExport to an exporter, canImport to an importer.
    // at() throws for a name that SetUpTestSuite did not load.
    static bool claims(std::string const& library, const wchar_t* path) {
        Loaded const& l = *loaded_.at(library);
        if (auto* exporter = l.exporter())
            return exporter->canExport(path);
        if (auto* importer = l.importer())
            return importer->canImport(path);
        // Reached when the object has neither role, as after a failed load. Without the recorded
        // failure, the false below would pass for each path that the library must not claim.
        ADD_FAILURE() << library << ": " << l.error();
        return false;
    }

    static std::map<std::string, std::unique_ptr<Loaded>> loaded_;
};

std::map<std::string, std::unique_ptr<Loaded>> TranslatorClaims::loaded_;

TEST_P(TranslatorClaims, OnlyTheRightPluginClaimsThePath) {
    ClaimCase const& c = GetParam();
    std::wstring const path = wide(c.path);
    for (const char* library : kLibraries) {
        SCOPED_TRACE(library);
        // The null check has to come first, because a std::string cannot be built from a null
        // pointer. A null claimant thus makes the answer no for every library, and the std::string
        // makes the comparison one of text, not of addresses.
        bool const expected = c.claimant && std::string(c.claimant) == library;
        EXPECT_EQ(claims(library, path.c_str()), expected);
    }
}

// What counts is the whole text after the last dot of the last path component, in either case of
// letters. "C:\\models.obj\\part" therefore has no extension and "part.obj.bak" has bak, while
// near misses such as jt10, sat2 and sd belong to nobody. The index in front of each test name
// keeps the names unique even where two paths reduce to the same text.
INSTANTIATE_TEST_SUITE_P(
    Paths, TranslatorClaims,
    ::testing::Values(
        // polyexport
        ClaimCase{"C:\\models\\part.OBJ", "polyexport"},
        ClaimCase{"/models/part.obj", "polyexport"}, ClaimCase{"part.Glb", "polyexport"},
        ClaimCase{"part.gltf", "polyexport"}, ClaimCase{"part.U3D", "polyexport"},
        ClaimCase{"part.fbx", "polyexport"}, ClaimCase{"part.vrml", "polyexport"},
        ClaimCase{"D:part.WRL", "polyexport"}, ClaimCase{"part.stl", nullptr},
        ClaimCase{"C:\\models.obj\\part", nullptr}, ClaimCase{"part.obj.bak", nullptr},
        // jtwriter
        ClaimCase{"part.jt", "jtwriter"}, ClaimCase{"part.JT95", "jtwriter"},
        ClaimCase{"part.jt100", "jtwriter"}, ClaimCase{"part.jt10", nullptr},
        ClaimCase{"part.jtx", nullptr},
        // satwriter
        ClaimCase{"part.SAT", "satwriter"}, ClaimCase{"part.Sab", "satwriter"},
        ClaimCase{"part.sat2", nullptr}, ClaimCase{"part.acis", nullptr},
        // pkgreader: each of its eleven extensions, in mixed case
        ClaimCase{"part.PKG", "pkgreader"}, ClaimCase{"part.sdp", "pkgreader"},
        ClaimCase{"part.SDPC", "pkgreader"}, ClaimCase{"part.sdw", "pkgreader"},
        ClaimCase{"part.sdWC", "pkgreader"}, ClaimCase{"part.Sda", "pkgreader"},
        ClaimCase{"part.SdAc", "pkgreader"}, ClaimCase{"part.bdl", "pkgreader"},
        ClaimCase{"part.Ses", "pkgreader"}, ClaimCase{"part.sds", "pkgreader"},
        ClaimCase{"part.SDSC", "pkgreader"}, ClaimCase{"part.pk", nullptr},
        ClaimCase{"part.sd", nullptr}, ClaimCase{"part.stp", nullptr},
        // nobody
        ClaimCase{"C:\\models\\part", nullptr}, ClaimCase{"part.", nullptr},
        ClaimCase{"", nullptr}),
    [](auto const& p) { return std::to_string(p.index) + "_" + caseName(p.param.path); });

// A plain TEST_F on a parameterised fixture: it shares the loaded libraries but must not call
// GetParam, as it has no parameter.
TEST_F(TranslatorClaims, NullPathIsClaimedByNobody) {
    for (const char* library : kLibraries) {
        SCOPED_TRACE(library);
        EXPECT_FALSE(claims(library, nullptr));
    }
}

// The kit's exceptions are thrown in the platform library and caught, or let through, in the
// plug-in library: their type identity must hold across the boundary.
struct TargetCase {
    const char* library;
    // The extension has to be one that the library claims.
    const char* target;
};

void PrintTo(TargetCase const& c, std::ostream* out) {
    *out << c.library;
}

class ExceptionsAcrossLibraries : public translators::ExportFixture,
                                  public ::testing::TestWithParam<TargetCase> {};

TEST_P(ExceptionsAcrossLibraries, IOExceptionIsCaughtAndOthersPassThrough) {
    Loaded loaded(GetParam().library);
    qrxexp::IExporter* exporter = loaded.exporter();
    ASSERT_NE(exporter, nullptr) << loaded.error();
    std::wstring const path = wide(in(GetParam().target));

    sim::failNextExport("disk full");
    // The armed failure is thrown as the kit's IO exception and has to be recognised inside the
    // plug-in. If the type identity were lost at the boundary, it would escape here instead of
    // becoming -1.
    EXPECT_EQ(exporter->exportFile(path.c_str(), document, handle), -1);

    sim::throwOnNextExport(std::make_exception_ptr(std::out_of_range("kit fault")));
    // A standard exception passes through the plug-in and must still be caught by its own type on
    // this side.
    EXPECT_THROW(exporter->exportFile(path.c_str(), document, handle), std::out_of_range);

    // The same object exports normally after both failures, so neither of them leaves a lasting
    // state behind.
    EXPECT_EQ(exporter->exportFile(path.c_str(), document, handle), 0);
    // Failed attempts are recorded too: one caught, one passed through and one successful make
    // three.
    EXPECT_EQ(sim::exportRequests().size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Exporters, ExceptionsAcrossLibraries,
                         ::testing::Values(TargetCase{"polyexport", "part.fbx"},
                                           TargetCase{"jtwriter", "part.jt"},
                                           TargetCase{"satwriter", "part.sat"}),
                         [](auto const& p) { return std::string(p.param.library); });

TEST(PkgreaderLibrary, CreatesTheHostsImporterDocument) {
    Loaded loaded("pkgreader");
    qrximp::IImporter* importer = loaded.importer();
    ASSERT_NE(importer, nullptr) << loaded.error();
    // The test writes no such file, so making the document must not depend on one; the path has to
    // come back unchanged. As document is declared after loaded, it is released first, while the
    // library is still open.
    auto document = importer->createDocument(std::make_shared<int>(0), L"C:\\data\\bracket.pkg");
    auto* cad = dynamic_cast<qrximp::CADImporterDoc*>(document.get());
    ASSERT_NE(cad, nullptr);
    EXPECT_EQ(cad->getPath(), L"C:\\data\\bracket.pkg");
}

}  // namespace
