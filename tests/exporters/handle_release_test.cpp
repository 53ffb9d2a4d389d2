/*
 * Checks that three exporters drop the host's handle before exportFile returns or throws, whether
 * they refuse, write or fail. A Road prepares one such way through the call; the test joins the
 * shared roads with each exporter's own, 25 in all, and gives each a new document and exporter.
 * releasedDuringTheCall makes the call and judges it by the state that the handle's deleter left
 * in WatchedHandle.
 */
#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include <Jtwriter.h>
#include <Polyexport.h>
#include <Satwriter.h>
#include <qrxsg/SCComprae.h>
#include <sim/exchange.h>
#include <sim/sim.h>

#include "translator_support.h"

namespace {

using translators::wide;

// The host's handle, of which the exporter gets the only copy. Its deleter notes whether it ran
// while an exception was unwinding, which is how a copy that the exporter still holds goes
// when the call throws.
class WatchedHandle {
  public:
    // NotYet means that a copy is still alive, InCall that the last one went in normal flow, and
    // Unwinding that it went while an exception was passing through.
    enum class Release { NotYet, InCall, Unwinding };

    // The deleter shares ownership of the state, so the result can be read after the handle is
    // gone and can be written even if the handle outlives the watch.
    WatchedHandle() : release_(std::make_shared<Release>(Release::NotYet)) {
        auto release = release_;
        handle_ = std::shared_ptr<void>(new int(0), [release](void* p) {
            delete static_cast<int*>(p);
            *release = std::uncaught_exceptions() > 0 ? Release::Unwinding : Release::InCall;
        });
    }

    // Moves the handle out, so the watch keeps no copy that would hold back the deleter. A second
    // call gives an empty handle.
    std::shared_ptr<void> take() { return std::move(handle_); }
    Release release() const { return *release_; }

  private:
    std::shared_ptr<void> handle_;
    std::shared_ptr<Release> release_;
};

// Whether the exporter let go of its copy before exportFile returned or threw. The argument
// itself lives to the end of the calling expression, so the state is read inside it.
bool releasedDuringTheCall(qrxexp::IExporter& exporter, const wchar_t* path,
                           std::shared_ptr<qrx::IDocument> const& document) {
    WatchedHandle watch;
    // The comma operator reads the state after exportFile has returned but before the temporary
    // argument dies. An exporter that merely lets its parameter run out could otherwise pass
    // unnoticed. The export's own answer is ignored.
    WatchedHandle::Release seen = WatchedHandle::Release::NotYet;
    try {
        (void)exporter.exportFile(path, document, watch.take()), seen = watch.release();
    } catch (...) {
        // By now unwinding has destroyed the argument, so the deleter has run unless the exporter
        // stored a copy. InCall means that the exporter let go before the exception left the kit
        // or the exporter.
        seen = watch.release();
    }
    return seen == WatchedHandle::Release::InCall;
}

struct Road {
    const char* name;
    const char* target;  // empty: no path
    // Takes the pointer by reference, so that a road can clear or replace the document as well as
    // arm a failure.
    std::function<void(std::shared_ptr<sim::Document>&)> prepare;
};

void noDocument(std::shared_ptr<sim::Document>& document) {
    document.reset();
}
// A new document to which no model is given.
void emptyModel(std::shared_ptr<sim::Document>& document) {
    document = sim::makeDocument();
}
void ioException(std::shared_ptr<sim::Document>&) {
    sim::failNextExport("disk full");
}
void otherException(std::shared_ptr<sim::Document>&) {
    sim::throwOnNextExport(std::make_exception_ptr(std::logic_error("kit fault")));
}
void nothing(std::shared_ptr<sim::Document>&) {}

struct ExporterCase {
    const char* name;
    std::function<std::unique_ptr<qrxexp::IExporter>()> make;
    std::vector<Road> roads;  // beside those of every exporter
    const char* target;
};

std::vector<Road> commonRoads(const char* target) {
    return {{"no path", "", nothing},
            {"no document", target, noDocument},
            {"empty model", target, emptyModel},
            {"written", target, nothing},
            {"kit IOException", target, ioException},
            {"other exception", target, otherException}};
}

// ExportFixture is no gtest class itself, so it can be joined with Test here and with
// TestWithParam in other suites.
class HandleRelease : public translators::ExportFixture, public ::testing::Test {};

TEST_F(HandleRelease, EveryExporterLetsGoOfTheHostsHandleOnEveryRoad) {
    std::vector<ExporterCase> const exporters = {
        {"Polyexport",
         [] { return std::make_unique<Polyexport>(); },
         {{"unknown extension", "part.stl", nothing},
          {"OBJ written", "part.obj", nothing},
          {"OBJ kit IOException", "part.obj", ioException},
          {"VRML kit IOException", "part.wrl", ioException},
          {"glTF written", "part.glb", nothing}},
         "part.fbx"},
        {"Jtwriter", [] { return std::make_unique<Jtwriter>(); }, {}, "part.jt95"},
        {"Satwriter",
         [] { return std::make_unique<Satwriter>(); },
         {{"compare results", "part.sat",
           [](std::shared_ptr<sim::Document>& d) {
               d->setSchema(29, std::make_shared<qrxsg::SCComprae>());
           }},
          {"binary written", "part.sab", nothing}},
         "part.sat"},
    };
    for (ExporterCase const& e : exporters) {
        std::vector<Road> roads = commonRoads(e.target);
        roads.insert(roads.end(), e.roads.begin(), e.roads.end());
        for (Road const& road : roads) {
            SCOPED_TRACE(std::string(e.name) + ", " + road.name);
            // The listener resets between tests, not between roads: without this, a failure that a
            // road armed but did not use up would hit the next one.
            sim::reset();
            std::shared_ptr<sim::Document> doc = sim::makeDocument();
            // Each road changes a document of its own that shares the fixture's model, so a schema
            // set or a pointer cleared here doesn't reach later roads.
            doc->setCADModel(document->GetCADModel());
            road.prepare(doc);
            std::unique_ptr<qrxexp::IExporter> exporter = e.make();
            // For the road without a path this is the folder alone and goes unused, as null is
            // passed in its place.
            std::wstring const path = wide(in(road.target));
            EXPECT_TRUE(
                releasedDuringTheCall(*exporter, *road.target ? path.c_str() : nullptr, doc));
        }
    }
}

}  // namespace
