/*
 * Implements the kit's exporters, which write a short text file naming the request in place of a
 * real CAD file. Each exporter has request() turn its arguments into a record, then hands that to
 * run(), which logs it and writes the file. Option kits hold their settings as name and text
 * pairs, and the setters, the record and the choice of format text all rely on the same names and
 * spellings.
 */
#include <sprk_exchange.h>

#include "export_requests.h"
#include "hps_data.h"
#include "utf.h"

namespace HPS {
namespace Exchange {

CADModel::CADModel() = default;
// Shares the data of the given model rather than copying it; an empty model gives an empty one.
CADModel::CADModel(HPS::CADModel const& model) : HPS::CADModel(model) {}
CADModel::~CADModel() = default;
CADModel::CADModel(CADModel const&) = default;
CADModel& CADModel::operator=(CADModel const&) = default;

// The pointer stays owned by the model handles and is null for an empty model.
void* CADModel::GetExchangeEntity() const {
    return data_.get();
}

namespace detail {

// Replaces a value in place, so a name occurs once and keeps the position of its first setting:
// PMI true, Content, PMI false leaves PMI first, with "false". The default mark is not touched, so
// a kit from GetDefault still counts as default after a change.
void OptionsKit::Set(const char* name, std::string value) {
    for (auto& setting : settings_) {
        if (setting.first == name) {
            setting.second = std::move(value);
            return;
        }
    }
    settings_.emplace_back(name, std::move(value));
}

}  // namespace detail

// GetDefault of a kit: the defaults stand for every option not set afterwards.
#define HPS_DEFAULT_KIT(Kit) \
    Kit Kit::GetDefault() {  \
        Kit kit;             \
        kit.MarkDefault();   \
        return kit;          \
    }
HPS_DEFAULT_KIT(ExportFBXOptionsKit)
HPS_DEFAULT_KIT(ExportGLTFOptionsKit)
HPS_DEFAULT_KIT(ExportU3DOptionsKit)
HPS_DEFAULT_KIT(ExportJTOptionsKit)
HPS_DEFAULT_KIT(ExportACISOptionsKit)
#undef HPS_DEFAULT_KIT

namespace {

// ExportACIS compares with this exact spelling of "true".
const char* boolText(bool state) {
    return state ? "true" : "false";
}

std::string number(int value) {
    return std::to_string(value);  // integers only: no locale involved
}

}  // namespace

ExportJTOptionsKit& ExportJTOptionsKit::SetPMI(bool state) {
    Set("PMI", boolText(state));
    return *this;
}

ExportJTOptionsKit& ExportJTOptionsKit::SetContent(JT::Content content) {
    Set("Content", number(static_cast<int>(content)));
    return *this;
}

// Keeps the enumerator's number as text; jtFormat turns the known versions into the same text to
// recognise them.
ExportJTOptionsKit& ExportJTOptionsKit::SetVersion(JT::Version version) {
    Set("Version", number(static_cast<int>(version)));
    return *this;
}

ExportACISOptionsKit& ExportACISOptionsKit::SetBinary(bool state) {
    Set("Binary", boolText(state));
    return *this;
}

namespace File {

namespace {

// Gathers a request without judging it: a null file name becomes an empty path and an empty model
// leaves the model path empty, so that run() can record the attempt before it fails. The kit name
// is read only when a kit is given.
sim::ExportRecord request(const char* function, CADModel const& model, const char* fileName,
                          const char* kitName, detail::OptionsKit const* kit) {
    sim::ExportRecord r;
    r.function = function;
    r.path = fileName ? fileName : "";
    if (!model.Empty())
        r.model = qrxplat::toUtf8(HPS::detail::ModelAccess::data(model)->path);
    if (kit) {
        r.kit = kitName;
        r.defaultKit = qrxplat::KitAccess::isDefault(*kit);
        r.options = qrxplat::KitAccess::settings(*kit);
    }
    return r;
}

// The kit's road for every format: record, fail as scripted, then write the stand-in file.
void run(sim::ExportRecord const& r, CADModel const& model, std::string const& format) {
    // Comes first so that refused exports are recorded too. A failure scripted by sim is thrown
    // from here, and so wins over the empty-model error below.
    qrxplat::recordExportRequest(r);
    if (model.Empty())
        throw IOException(r.function + ": the model is empty");
    // An empty path ends here as well, since writeExportFile refuses it.
    if (!qrxplat::writeExportFile(r, format))
        throw IOException(r.function + ": cannot write \"" + r.path + "\"");
}

// Any version other than the three tested gives plain "JT".
std::string jtFormat(sim::ExportRecord const& r) {
    std::string version = r.option("Version");
    if (version == number(static_cast<int>(JT::Version::JT81)))
        return "JT 8.1";
    if (version == number(static_cast<int>(JT::Version::JT95)))
        return "JT 9.5";
    if (version == number(static_cast<int>(JT::Version::JT100)))
        return "JT 10.0";
    return "JT";
}

}  // namespace

void ExportFBX(CADModel const& model, const char* fileName, ExportFBXOptionsKit const& options) {
    run(request("ExportFBX", model, fileName, "ExportFBXOptionsKit", &options), model, "FBX");
}

void ExportGLTF(CADModel const& model, const char* fileName, ExportGLTFOptionsKit const& options) {
    run(request("ExportGLTF", model, fileName, "ExportGLTFOptionsKit", &options), model, "glTF");
}

void ExportU3D(CADModel const& model, const char* fileName, ExportU3DOptionsKit const& options) {
    run(request("ExportU3D", model, fileName, "ExportU3DOptionsKit", &options), model, "U3D");
}

// VRML takes no options: without a kit the record's kit fields keep their initial values.
void ExportVRML(CADModel const& model, const char* fileName) {
    run(request("ExportVRML", model, fileName, nullptr, nullptr), model, "VRML");
}

void ExportJT(CADModel const& model, const char* fileName, ExportJTOptionsKit const& options) {
    // Built before the call because the format text is derived from the recorded options.
    sim::ExportRecord r = request("ExportJT", model, fileName, "ExportJTOptionsKit", &options);
    run(r, model, jtFormat(r));
}

void ExportACIS(CADModel const& model, const char* fileName, ExportACISOptionsKit const& options) {
    sim::ExportRecord r = request("ExportACIS", model, fileName, "ExportACISOptionsKit", &options);
    // Only a recorded "true" selects the binary form; anything else is written as text.
    run(r, model, r.option("Binary") == "true" ? "ACIS binary (SAB)" : "ACIS text (SAT)");
}

}  // namespace File

}  // namespace Exchange
}  // namespace HPS
