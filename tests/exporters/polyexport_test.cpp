#include <gtest/gtest.h>

#include <ostream>

#include <stdexcept>

#include <Polyexport.h>
#include <sim/exchange.h>
#include <sim/sim.h>
#include <windows.h>

#include "translator_support.h"

namespace {

using translators::caseName;
using translators::formatWritten;
using translators::wide;

// A name with non-ASCII characters: the kit must receive the path's UTF-8 bytes unchanged.
const std::string kName = "Träger Ø12 支架";

// One row per extension, some in mixed case, since .Fbx and .GLB must find their writers as the
// small letters do.
struct WriterCase {
    const char* ext;
    const char* function;  // the writer that receives the request
    const char* kit;       // its default option kit; empty for none
    const char* format;    // what the stand-in writer names in the file
};

void PrintTo(WriterCase const& c, std::ostream* out) {
    *out << c.ext;
}

class PolyexportWriters : public translators::ExportFixture,
                          public ::testing::TestWithParam<WriterCase> {
  protected:
    Polyexport exporter;
};

TEST_P(PolyexportWriters, ExtensionReachesItsWriterWithThePathUnchanged) {
    WriterCase const& c = GetParam();
    // The extension is appended as written, so the request must also keep its case: .OBJ stays
    // .OBJ in the path.
    std::string const path = in(kName + c.ext);
    EXPECT_EQ(exporter.exportFile(wide(path).c_str(), document, handle), 0);

    auto requests = sim::exportRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].function, c.function);
    EXPECT_EQ(requests[0].path, path);
    EXPECT_EQ(requests[0].model, modelPath);
    EXPECT_EQ(requests[0].kit, c.kit);
    // An empty kit name in the table means a writer that takes no option kit, so no default kit
    // may be reported either.
    EXPECT_EQ(requests[0].defaultKit, *c.kit != '\0');
    // The exporter must leave the kit's defaults alone; an option set on the way would be listed
    // here.
    EXPECT_TRUE(requests[0].options.empty());
    EXPECT_EQ(formatWritten(path), c.format);
    EXPECT_TRUE(sim::messageBoxes().empty());
}

// caseName turns the dot into an underscore and keeps the case, so .obj and .OBJ become the
// distinct names _obj and _OBJ.
INSTANTIATE_TEST_SUITE_P(
    Extensions, PolyexportWriters,
    ::testing::Values(WriterCase{".obj", "exportOBJ", "", "Wavefront OBJ"},
                      WriterCase{".OBJ", "exportOBJ", "", "Wavefront OBJ"},
                      WriterCase{".u3d", "ExportU3D", "ExportU3DOptionsKit", "U3D"},
                      WriterCase{".Fbx", "ExportFBX", "ExportFBXOptionsKit", "FBX"},
                      WriterCase{".gltf", "ExportGLTF", "ExportGLTFOptionsKit", "glTF"},
                      WriterCase{".GLB", "ExportGLTF", "ExportGLTFOptionsKit", "glTF"},
                      WriterCase{".vrml", "ExportVRML", "", "VRML"},
                      WriterCase{".wrl", "ExportVRML", "", "VRML"}),
    [](auto const& p) { return caseName(p.param.ext); });

class PolyexportRefusals : public translators::ExportFixture, public ::testing::Test {
  protected:
    Polyexport exporter;
};

TEST_F(PolyexportRefusals, UnknownExtensionOrNoPathWritesNothing) {
    // The last extension decides: part.obj.bak counts as .bak and is refused although .obj occurs
    // in it.
    for (const char* name : {"part.stl", "part", "part.obj.bak", "part.jt"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(exporter.exportFile(wide(in(name)).c_str(), document, handle), -1);
    }
    EXPECT_EQ(exporter.exportFile(nullptr, document, handle), -1);
    // The refusal must come before the kit is asked, and it raises no box.
    EXPECT_TRUE(sim::exportRequests().empty());
    EXPECT_TRUE(sim::messageBoxes().empty());
}

TEST_F(PolyexportRefusals, NoDocumentOrAnEmptyModelAnswersMinusOne) {
    EXPECT_EQ(exporter.exportFile(wide(in("part.fbx")).c_str(), nullptr, handle), -1);
    EXPECT_TRUE(sim::exportRequests().empty());

    // A document without a model is tried with all five writers, as each has its own call to the
    // kit. Unlike for the null document, the test leaves open whether a request is made.
    auto empty = sim::makeDocument();
    for (const char* name : {"part.obj", "part.fbx", "part.glb", "part.u3d", "part.wrl"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(exporter.exportFile(wide(in(name)).c_str(), empty, handle), -1);
        EXPECT_FALSE(translators::exists(in(name)));
    }
}

// The OBJ writer answers false when it writes nothing; that is a failure, not success.
TEST_F(PolyexportRefusals, UnwritableTargetAnswersMinusOne) {
    // The folder missing is not created, so the writers cannot open their targets.
    for (const char* name : {"missing/part.obj", "missing/part.fbx", "missing/part.vrml"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(exporter.exportFile(wide(in(name)).c_str(), document, handle), -1);
    }
    // Three recorded requests show that the kit was asked each time, so the -1 stems from the
    // writer's failure and not from an earlier refusal.
    EXPECT_EQ(sim::exportRequests().size(), 3u);
}

// The message is null for the writers that fail silently, which makes the test expect no box at
// all.
struct FailureCase {
    const char* ext;
    const char* message;  // the box's text before the exception's text; null for no box
};

void PrintTo(FailureCase const& c, std::ostream* out) {
    *out << c.ext;
}

class PolyexportFailures : public translators::ExportFixture,
                           public ::testing::TestWithParam<FailureCase> {
  protected:
    Polyexport exporter;
};

TEST_P(PolyexportFailures, KitIOExceptionAnswersMinusOne) {
    FailureCase const& c = GetParam();
    std::string const path = in(std::string("part") + c.ext);
    // The text returns in the box: for .obj it must read HPS::OBJ::File::Export threw an
    // exception: disk full.
    sim::failNextExport("disk full");
    EXPECT_EQ(exporter.exportFile(wide(path).c_str(), document, handle), -1);
    EXPECT_FALSE(translators::exists(path));

    auto boxes = sim::messageBoxes();
    if (!c.message) {
        EXPECT_TRUE(boxes.empty());
        return;
    }
    ASSERT_EQ(boxes.size(), 1u);
    // The box has no owner window, the default caption and a plain OK button.
    EXPECT_EQ(boxes[0].owner, nullptr);
    EXPECT_EQ(boxes[0].text, wide(std::string(c.message) + "disk full"));
    EXPECT_TRUE(boxes[0].defaultCaption);
    // The cast gives both sides the same unsigned type for the comparison.
    EXPECT_EQ(boxes[0].style, static_cast<UINT>(MB_OK));
}

// Runs for the writers with a box too: their handlers must catch the kit's IOException alone, so a
// logic_error passes through without a message.
TEST_P(PolyexportFailures, OtherExceptionsReachTheHost) {
    FailureCase const& c = GetParam();
    sim::throwOnNextExport(std::make_exception_ptr(std::logic_error("kit fault")));
    EXPECT_THROW(
        exporter.exportFile(wide(in(std::string("part") + c.ext)).c_str(), document, handle),
        std::logic_error);
    EXPECT_TRUE(sim::messageBoxes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Writers, PolyexportFailures,
    ::testing::Values(FailureCase{".fbx", nullptr}, FailureCase{".gltf", nullptr},
                      FailureCase{".glb", nullptr}, FailureCase{".u3d", nullptr},
                      FailureCase{".obj", "HPS::OBJ::File::Export threw an exception: "},
                      FailureCase{".vrml", "HPS::VRML::File::Export threw an exception: "},
                      FailureCase{".wrl", "HPS::VRML::File::Export threw an exception: "}),
    [](auto const& p) { return caseName(p.param.ext); });

// The message buffer holds 1024 bytes: a longer exception text is cut, never overrun.
TEST_F(PolyexportRefusals, OverlongExceptionTextIsCutToTheBuffer) {
    // The three x's after each prefix prove that the exception's text follows it directly.
    struct {
        const char* name;
        const wchar_t* prefix;
    } const cases[] = {{"part.obj", L"HPS::OBJ::File::Export threw an exception: xxx"},
                       {"part.wrl", L"HPS::VRML::File::Export threw an exception: xxx"}};
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases run in one test, so the first one's box has to be cleared or the second would
        // count two.
        sim::reset();
        sim::failNextExport(std::string(4000, 'x'));
        EXPECT_EQ(exporter.exportFile(wide(in(c.name)).c_str(), document, handle), -1);
        auto boxes = sim::messageBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        // 1024 bytes less the terminator leave 1023 characters, as the text is ASCII. The OBJ
        // prefix takes 43 of them, so 980 of the 4000 x's remain; the VRML prefix takes 44, which
        // leaves 979.
        EXPECT_EQ(boxes[0].text.size(), 1023u);
        // Searching backwards from position 0 can match only at the start, so this tests the
        // beginning of the text.
        EXPECT_EQ(boxes[0].text.rfind(c.prefix, 0), 0u);
        // The last character kept must still belong to the exception's text, not be a stray one
        // from the cut.
        EXPECT_EQ(boxes[0].text.back(), L'x');
    }
}

}  // namespace
