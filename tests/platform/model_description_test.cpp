/*
 * Exercises how a JSON model description becomes feature data. Most tests write a description to a
 * file, load a document from it, attach an empty SCFeatures schema and run FeaturePopulator, then
 * look at the schema, the returned status and the error text. The other entry points, GetFormat
 * and the checked and streaming reads, are held against the same texts, so that the ways of
 * reading agree on results and on faults. The last error and the scripted status live in sim and
 * not in the document, so a test reads the error right after the populate it belongs to.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <exception>
#include <filesystem>
#include <new>
#include <ostream>
#include <string>

#include <qrxexchange/FeaturePopulator.h>
#include <qrxsg/SCFeatures.h>
#include <qrxsgutils/StringUtils.h>
#include <sim/import.h>
#include <sim/model.h>
#include <sprk_exchange.h>

#include "description_dump.h"
#include "description_files.h"
#include "model_description.h"
#include <schema_numbers.h>

namespace {

using qrxsg::FeatureList;
using qrxsg::FeatureRecord;
using qrxsg::SCFeatures;

// A document of the description at `path` holding an empty feature schema, as the import step
// leaves it before populating.
struct Populated {
    // The one-argument loadDocument has to give a usable document even when the file is missing or
    // faulty. The failure tests build a Populated on such paths and expect the error from
    // populate(), not from here.
    explicit Populated(std::string const& path)
        : document(sim::loadDocument(path)), features(std::make_shared<SCFeatures>()) {
        document->setSchema(qrxplat::schema::kFeatures, features);
    }
    // Makes a new populator for each call but fills the same schema. Nothing is cleared here, so a
    // test that imports again after a success calls features->cleanup() first.
    A3DStatus populate() {
        return qrxexchange::FeaturePopulator(document->GetCADModel(), document).populate();
    }
    // Looks up with find and not operator[], which would insert an empty entry for an unknown id
    // and upset the later size checks on featuresById. An unknown id gives null, so callers assert
    // before they dereference.
    std::shared_ptr<FeatureRecord> record(int id) const {
        auto it = features->featuresById.find(id);
        return it == features->featuresById.end() ? nullptr : it->second;
    }

    std::shared_ptr<sim::Document> document;
    // The same object the document holds as its kFeatures schema. Tests read the outcome of an
    // import through this pointer without asking the document for it.
    std::shared_ptr<SCFeatures> features;
};

// Shared by the field test, the handle test and the EveryField case further down, so a change here
// shows up in all three. Ids are unique over the whole model (11, 12, -1, 13), while a key need
// only be unique in its component: both Plates own a "Hole.1". Kinds appear by name ("hole") and
// by number (5, 7, 2), and the "Count" attribute states 3 but lists two integers on purpose.
const char* const kFullDescription = R"json({
  "format": 4, "infoCode": 3, "comment": "every field",
  "components": [
    {"name": "Plate", "features": [
      {"key": "Hole.1", "id": 11, "kind": "hole", "name": "Tapped hole", "instanceCount": 2,
       "unit": "mm",
       "attributes": [
         {"name": "Hole Type", "values": [{"text": "Tapped"}]},
         {"name": "Hole Definition", "values": [{"texts": ["M6", "x", "1"]}]},
         {"name": "Count", "values": [{"integers": [2, 3], "count": 3}]},
         {"name": "Diameter", "values": [{"reals": [5.0, 0.5]}, {"reals": ["inf", "-inf", "nan"]}]}
       ],
       "attributeGroups": [[{"name": "Pitch", "values": [{"reals": [1]}]}], []],
       "paths": [[{"name": "Face.1", "type": 20484}, "Body", "Plate"],
                 [{"name": "Edge.1", "type": 20487}, "Body", "Plate"]],
       "listed": false, "relatedIds": [12, -4]},
      {"key": "Pattern.1", "id": 12, "kind": 5, "name": "Row", "componentName": "Plate (copy)",
       "paths": [[{"name": "Face.1", "type": 20484}, "Body", "Plate"]]},
      {"key": "Odd", "id": -1, "kind": 7, "name": "Unknown kind"}
    ]},
    {"name": "Bolt"},
    {"name": "Plate", "features": [
      {"key": "Hole.1", "id": 13, "kind": 2, "name": "Second plate's hole"}
    ]}
  ]
})json";

// Follows the text above field by field into the schema. ASSERT is used where later lines index or
// dereference the result, EXPECT where the test can go on.
TEST(ModelDescription, EveryFieldReachesTheSchema) {
    Populated model(testfiles::writeFile("full.json", kFullDescription));
    ASSERT_EQ(model.populate(), A3D_SUCCESS) << sim::lastPopulateError();
    EXPECT_EQ(sim::lastPopulateError(), "");

    // Components in model order, a repeated name kept as a component of its own.
    std::vector<std::wstring> names;
    for (auto const& c : model.features->components)
        names.push_back(c.name);
    EXPECT_EQ(names, (std::vector<std::wstring>{L"Plate", L"Bolt", L"Plate"}));

    auto const& plate = model.features->components.front();
    std::vector<std::wstring> keys;
    for (auto const& [key, record] : plate.features)
        keys.push_back(key);
    // File order, not sorted order: sorting would put "Odd" before "Pattern.1".
    EXPECT_EQ(keys, (std::vector<std::wstring>{L"Hole.1", L"Pattern.1", L"Odd"}));

    auto hole = model.record(11);
    ASSERT_NE(hole, nullptr);
    EXPECT_EQ(plate.features.find(L"Hole.1")->second, hole);  // shared, not copied
    EXPECT_EQ(hole->kind, qrxsg::kHole);
    EXPECT_EQ(hole->name, L"Tapped hole");
    EXPECT_EQ(hole->instanceCount, 2);
    // The JSON gives this feature no componentName, so the name of the enclosing component is
    // filled in. Pattern.1 below shows the stated name winning.
    EXPECT_EQ(hole->componentName, L"Plate");
    EXPECT_EQ(hole->unit, L"mm");
    EXPECT_FALSE(hole->listed);
    EXPECT_EQ(hole->relatedIds, (std::vector<int>{12, -4}));

    ASSERT_EQ(hole->attributes.size(), 4u);
    EXPECT_EQ(hole->attributes[0].name, L"Hole Type");
    // A "text" value is stored as a plain string, while "texts", "integers" and "reals" become a
    // FeatureList of their element type. std::get throws if the variant holds another alternative,
    // so these lines check the stored type as well as the content.
    EXPECT_EQ(std::get<std::wstring>(hole->attributes[0].values.at(0)), L"Tapped");
    auto const& definition = std::get<FeatureList<std::wstring>>(hole->attributes[1].values.at(0));
    // No count is stated for this value, so it comes from the list: "M6", "x", "1" make 3.
    EXPECT_EQ(definition.count, 3);
    EXPECT_EQ(definition.elements, (std::vector<std::wstring>{L"M6", L"x", L"1"}));
    auto const& count = std::get<FeatureList<int>>(hole->attributes[2].values.at(0));
    EXPECT_EQ(count.count, 3);  // as stated, though two elements follow
    EXPECT_EQ(count.elements, (std::vector<int>{2, 3}));
    ASSERT_EQ(hole->attributes[3].values.size(), 2u);
    auto const& diameter = std::get<FeatureList<double>>(hole->attributes[3].values[0]);
    EXPECT_EQ(diameter.elements, (std::vector<double>{5.0, 0.5}));
    auto const& odd = std::get<FeatureList<double>>(hole->attributes[3].values[1]);
    ASSERT_EQ(odd.elements.size(), 3u);
    // Checked one element at a time because NaN is unequal even to itself, so comparing whole
    // vectors as above would fail for the right values.
    EXPECT_TRUE(std::isinf(odd.elements[0]) && odd.elements[0] > 0);
    EXPECT_TRUE(std::isinf(odd.elements[1]) && odd.elements[1] < 0);
    EXPECT_TRUE(std::isnan(odd.elements[2]));

    ASSERT_EQ(hole->attributeGroups.size(), 2u);
    EXPECT_EQ(hole->attributeGroups[0].at(0).name, L"Pitch");
    // The second group is [] in the text and must stay as an empty group. Dropping it would shift
    // the position of any group after it.
    EXPECT_TRUE(hole->attributeGroups[1].empty());

    ASSERT_EQ(hole->paths.size(), 2u);
    auto const& face = hole->paths[0].GetComponents();
    ASSERT_EQ(face.size(), 3u);
    EXPECT_EQ(face[0].GetName(), L"Face.1");
    // 20484 in the JSON, since 5 * 4096 + 4 = 20484 = 0x5004. In the same way 20487 is 0x5007 for
    // the edge. The path keeps the order of the text, from the face up to the plate.
    EXPECT_EQ(face[0].GetComponentType(), 0x5004);
    EXPECT_EQ(face[1].GetName(), L"Body");
    EXPECT_EQ(face[2].GetName(), L"Plate");
    EXPECT_EQ(hole->paths[1].GetComponents()[0].GetComponentType(), 0x5007);
    // One component, one handle: the same face named twice, the same body under both.
    auto pattern = model.record(12);
    ASSERT_NE(pattern, nullptr);
    EXPECT_EQ(pattern->paths.at(0), hole->paths[0]);
    EXPECT_EQ(hole->paths[1].GetComponents()[1], face[1]);
    EXPECT_NE(hole->paths[1].GetComponents()[0], face[0]);

    // Defaults, an explicit component name, numbered kinds.
    EXPECT_EQ(pattern->kind, qrxsg::kPattern);
    EXPECT_EQ(pattern->componentName, L"Plate (copy)");
    EXPECT_EQ(pattern->instanceCount, 1);
    EXPECT_TRUE(pattern->listed);
    EXPECT_TRUE(pattern->attributes.empty());
    EXPECT_EQ(pattern->unit, L"");
    // Id -1 is an ordinary id, and kind 7 passes through as the bare number.
    EXPECT_EQ(model.record(-1)->kind, 7);
    EXPECT_EQ(model.record(13)->componentName, L"Plate");

    std::vector<std::pair<int, int>> kinds(model.features->kindCounts.begin(),
                                           model.features->kindCounts.end());
    // Counted over the whole model, not per component: kind 2 comes from ids 11 and 13 in the two
    // Plates, kind 5 from id 12 and kind 7 from id -1. Together they make the four records
    // expected in featuresById.
    EXPECT_EQ(kinds, (std::vector<std::pair<int, int>>{{2, 2}, {5, 1}, {7, 1}}));
    EXPECT_EQ(model.features->featuresById.size(), 4u);
}

// The path is copied by value before cleanup() because the record it sits in may go away with the
// schema's contents. The second populate runs on the same document and must produce handles equal
// to that copy.
TEST(ModelDescription, ComponentsKeepTheirHandlesFromOneImportToTheNext) {
    Populated model(testfiles::writeFile("full.json", kFullDescription));
    ASSERT_EQ(model.populate(), A3D_SUCCESS);
    HPS::ComponentPath before = model.record(11)->paths.at(0);
    model.features->cleanup();
    ASSERT_EQ(model.populate(), A3D_SUCCESS);
    EXPECT_EQ(model.record(11)->paths.at(0), before);
}

// Numbers such as 99 and -3 are in the list because GetFormat hands back the integer of the file
// as it stands and does not reject values outside a known range.
TEST(ModelDescription, GetFormatAnswersTheFormatNumber) {
    for (int format : {0, 1, 12, 13, 25, 26, 99, -3}) {
        SCOPED_TRACE(format);
        std::string path = testfiles::writeFile("f.json", testfiles::oneHoleDescription(format));
        EXPECT_EQ(static_cast<int>(HPS::Exchange::File::GetFormat(HPS::UTF8(path.c_str()))),
                  format);
    }
    // A path with letters beyond ASCII, given wide as the plug-in gives it.
    std::string path = testfiles::writeFile(
        "gr\xc3\xbc\xc3\x9f"
        "e.json",
        R"({"format": 3})");
    // The file name literal above is split after \x9f because a hex escape takes in as many hex
    // digits as follow, and the "e" of the next part would become one of them.
    std::wstring wide = qrxsgutils::StringUtils::convert(path);
    EXPECT_EQ(HPS::Exchange::File::GetFormat(HPS::UTF8(wide)),
              HPS::Exchange::File::Format::Type::Creo);
}

// Appending ".none" to a file just written gives a path in an existing folder with no file at its
// end. The same cause surfaces in two ways: GetFormat throws, populate returns a status and leaves
// its text in sim::lastPopulateError. Both texts must name the path.
TEST(ModelDescription, AMissingFileIsAnIOExceptionAndAFailedPopulate) {
    std::string path = testfiles::writeFile("x.json", "") + ".none";
    try {
        HPS::Exchange::File::GetFormat(HPS::UTF8(path.c_str()));
        ADD_FAILURE() << "no exception";
    } catch (HPS::IOException const& e) {
        EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
    // Building the fixture on the missing path must not fail. The status appears only when
    // populate is called.
    Populated model(path);
    EXPECT_EQ(model.populate(), A3D_LOAD_FILE_MISSING);
    EXPECT_NE(sim::lastPopulateError().find(path), std::string::npos);

    // A folder is no model file either.
    std::string folder = std::filesystem::path(testfiles::writeFile("x.json", "")).parent_path();
    EXPECT_THROW(HPS::Exchange::File::GetFormat(HPS::UTF8(folder.c_str())), HPS::IOException);
    // A folder exists, yet it gives the same status as a missing file and not
    // A3D_LOAD_INVALID_DATA.
    EXPECT_EQ(Populated(folder).populate(), A3D_LOAD_FILE_MISSING);
}

struct BadCase {
    // Becomes the suffix of the test's name, so it must be unique in the suite and made of
    // letters, digits or underscores, as GoogleTest requires.
    const char* name;
    const char* description;
    // Matched with find, so it needs only the telling part. Where the place of the fault matters
    // it includes the field path with indexes from zero, such as components[0].features[0].
    const char* message;  // a part of the error's text
    bool formatReadable;  // GetFormat still answers: the fault follows a good "format"
};

// CTest's listing names the case instead of dumping its bytes.
void PrintTo(BadCase const& c, std::ostream* out) {
    *out << c.name;
}

class BadDescription : public ::testing::TestWithParam<BadCase> {};

// Feeds one faulty text to populate, GetFormat, the streaming read and the two-argument
// loadDocument, and checks that they agree. The schema is seeded beforehand, so the test sees both
// a fault that clears old data and one that leaves half of the new data behind.
TEST_P(BadDescription, FailsWithAClearErrorAndLeavesTheSchemaAlone) {
    BadCase const& c = GetParam();
    std::string path = testfiles::writeFile("bad.json", c.description);
    Populated model(path);
    // What an earlier import left must survive a failed one.
    model.features->components.push_back({L"Earlier", {}});
    model.features->kindCounts[2] = 1;

    EXPECT_EQ(model.populate(), A3D_LOAD_INVALID_DATA);
    // Kept as a copy, because the end of the test compares it with the text that loadDocument
    // reports for the same file.
    std::string error = sim::lastPopulateError();
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    ASSERT_EQ(model.features->components.size(), 1u);
    EXPECT_EQ(model.features->components.front().name, L"Earlier");
    EXPECT_EQ(model.features->kindCounts.size(), 1u);
    // DuplicateKey and DuplicateId fail only after a good feature has been read, so this shows
    // that records reach the schema once the whole description has passed, not one at a time.
    EXPECT_TRUE(model.features->featuresById.empty());

    // GetFormat looks only as far as the format. "Truncated" has "format": 1 before the text
    // breaks off and is answered, while "TruncatedBeforeTheFormat" breaks off before the number
    // and throws.
    if (c.formatReadable) {
        EXPECT_NO_THROW(HPS::Exchange::File::GetFormat(HPS::UTF8(path.c_str())));
    } else {
        EXPECT_THROW(HPS::Exchange::File::GetFormat(HPS::UTF8(path.c_str())), HPS::IOException);
    }

    // The streaming read takes none of them: the checked read names each fault.
    qrxplat::ModelDescription streamed;
    EXPECT_FALSE(qrxplat::streamModelDescription(c.description, streamed));
    // No document is made of it, and the message is the populator's.
    std::string loadError;
    // The two-argument form refuses a faulty file with null and an error text, unlike the
    // one-argument form that the fixture uses.
    EXPECT_EQ(sim::loadDocument(path, loadError), nullptr);
    EXPECT_EQ(loadError, error);
}

// These three macros nest: VALUE fills HOLE_WITH, which fills FEATURE. They work by joining
// adjacent string literals, so an argument must be a literal without parentheses around it. Commas
// inside a raw string do not split the argument, since the literal is a single token.
#define FEATURE(body) R"({"format": 1, "components": [{"name": "P", "features": [)" body "]}]}"
// The extra text follows "name": "H" directly, so it has to begin with a comma.
#define HOLE_WITH(extra) FEATURE(R"({"key": "H", "id": 1, "kind": "hole", "name": "H")" extra "}")
// The tail "]}]" closes the values list, the attribute and the attributes list; the outer macros
// close the rest. VALUE("12.5") ends in "attributes": [{"name": "Depth", "values": [12.5]}] inside
// feature H of component P.
#define VALUE(value) HOLE_WITH(R"(, "attributes": [{"name": "Depth", "values": [)" value "]}]")

// Ordered from the whole text inwards: JSON form, top-level fields, components, features, values,
// paths, then duplicates. The limits sit just past the edge: 2147483648 and -2147483649 are one
// beyond a 32-bit int, 4294967296 would become 0 if cut to 32 bits, and 1e400 exceeds the largest
// double. In DuplicateId both features also share the key "H", but they are in different
// components, so only the id is at fault. Cases built with the macros carry "format": 1 in front
// and are therefore format-readable.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadDescription,
    ::testing::Values(
        BadCase{"Empty", "", "not JSON", false},
        BadCase{"NotJson", "solid cube", "not JSON", false},
        BadCase{"Truncated", R"({"format": 1, "components": [)", "not JSON", true},
        BadCase{"TruncatedBeforeTheFormat", R"({"components": [], "format")", "not JSON", false},
        BadCase{"TopLevelList", "[1, 2]", "must be an object", false},
        BadCase{"NoFormat", R"({"components": []})", "missing field \"format\"", false},
        BadCase{"FormatText", R"({"format": "CATIA"})", "format: must be an integer", false},
        BadCase{"FormatReal", R"({"format": 1.5})", "format: must be an integer", false},
        BadCase{"FormatTooLarge", R"({"format": 4294967296})", "32-bit", false},
        BadCase{"FormatBeyondTheReals", R"({"format": 1e400})", "number overflow", false},
        BadCase{"UnknownTopField", R"({"format": 1, "component": []})",
                "unknown field \"component\"", true},
        BadCase{"CommentNotText", R"({"format": 1, "components": [{"name": "P", "comment": 2}]})",
                "components[0].comment: must be a text", true},
        BadCase{"ValueCommentNotText", VALUE(R"({"reals": [1], "comment": [1]})"),
                "values[0].comment: must be a text", true},
        BadCase{"ComponentsNotAList", R"({"format": 1, "components": {}})",
                "components: must be a list", true},
        BadCase{"ComponentWithoutName", R"({"format": 1, "components": [{"features": []}]})",
                "components[0]: missing field \"name\"", true},
        BadCase{"FeatureWithoutKey", FEATURE(R"({"id": 1, "kind": 2, "name": "H"})"),
                "components[0].features[0]: missing field \"key\"", true},
        BadCase{"FeatureWithoutId", FEATURE(R"({"key": "H", "kind": 2, "name": "H"})"),
                "missing field \"id\"", true},
        BadCase{"FeatureWithoutKind", FEATURE(R"({"key": "H", "id": 1, "name": "H"})"),
                "missing field \"kind\"", true},
        BadCase{"FeatureWithoutName", FEATURE(R"({"key": "H", "id": 1, "kind": 2})"),
                "missing field \"name\"", true},
        BadCase{"UnknownKind", FEATURE(R"({"key": "H", "id": 1, "kind": "boss", "name": "H"})"),
                "unknown kind \"boss\"", true},
        BadCase{"MisspelledField", HOLE_WITH(R"(, "instancecount": 2)"),
                "unknown field \"instancecount\"", true},
        BadCase{"CountAsText", HOLE_WITH(R"(, "instanceCount": "2")"),
                "instanceCount: must be an integer", true},
        BadCase{"ListedAsNumber", HOLE_WITH(R"(, "listed": 1)"), "listed: must be true or false",
                true},
        BadCase{"RelatedIdReal", HOLE_WITH(R"(, "relatedIds": [1, 2.5])"),
                "relatedIds[1]: must be an integer", true},
        BadCase{"AttributeWithoutValues", HOLE_WITH(R"(, "attributes": [{"name": "Depth"}])"),
                "missing field \"values\"", true},
        BadCase{"GroupNotAList", HOLE_WITH(R"(, "attributeGroups": [{"name": "Depth"}])"),
                "attributeGroups[0]: must be a list", true},
        BadCase{"UnknownKindOfValue", VALUE(R"({"real": [1]})"), "unknown kind of value \"real\"",
                true},
        BadCase{"TwoKindsInOneValue", VALUE(R"({"reals": [1], "integers": [1]})"), "one kind only",
                true},
        BadCase{"ValueWithoutKind", VALUE(R"({"count": 1})"), "needs one of", true},
        BadCase{"ValueNotAnObject", VALUE("12.5"), "must be an object", true},
        BadCase{"TextWithCount", VALUE(R"({"text": "a", "count": 1})"), "no count", true},
        BadCase{"TextNotText", VALUE(R"({"text": 5})"), "text: must be a text", true},
        BadCase{"RealListWithText", VALUE(R"({"reals": [1, "two"]})"),
                "attributes[0].values[0].reals[1]: must be a number", true},
        BadCase{"IntegerListWithReal", VALUE(R"({"integers": [1, 2.5]})"), "must be an integer",
                true},
        BadCase{"RealBeyondTheReals", VALUE(R"({"reals": [-1e400]})"), "number overflow", true},
        BadCase{"IntegerTooLarge", VALUE(R"({"integers": [2147483648]})"), "32-bit", true},
        BadCase{"IntegerTooSmall", VALUE(R"({"integers": [-2147483649]})"), "32-bit", true},
        BadCase{"EmptyPath", HOLE_WITH(R"(, "paths": [[]])"), "at least one component", true},
        BadCase{"PathNodeWithoutName", HOLE_WITH(R"(, "paths": [[{"type": 20484}]])"),
                "paths[0][0]: missing field \"name\"", true},
        BadCase{"DuplicateKey", FEATURE(R"({"key": "H", "id": 1, "kind": 2, "name": "A"},
                           {"key": "H", "id": 2, "kind": 2, "name": "B"})"),
                "features[1].key: the key is already used", true},
        BadCase{"DuplicateId",
                R"({"format": 1, "components": [
                    {"name": "A", "features": [{"key": "H", "id": 1, "kind": 2, "name": "A"}]},
                    {"name": "B", "features": [{"key": "H", "id": 1, "kind": 2, "name": "B"}]}]})",
                "components[1].features[0].id: the id is already used", true}),
    [](auto const& p) { return std::string(p.param.name); });

// Descriptions that the streaming read takes as the checked read does, and forms it leaves to
// the checked read (which then gives the description).
struct GoodCase {
    const char* name;
    std::string description;
    // The expected return of streamModelDescription. False means that the form is valid but left
    // to the checked read, not that the text is faulty.
    bool streamed;
};

void PrintTo(GoodCase const& c, std::ostream* out) {
    *out << c.name;
}

class GoodDescription : public ::testing::TestWithParam<GoodCase> {};

// Takes the checked read as the reference and compares the others with it as dumped text, which
// also lets descriptions holding NaN compare equal.
TEST_P(GoodDescription, BothReadsGiveTheSameDescription) {
    GoodCase const& c = GetParam();
    std::string const checked =
        testfiles::dumpDescription(qrxplat::checkModelDescription(c.description, "good.json"));
    qrxplat::ModelDescription streamed;
    ASSERT_EQ(qrxplat::streamModelDescription(c.description, streamed), c.streamed);
    // After a refusal the streamed description is not looked at, as it may have been filled in
    // part before the read gave up.
    if (c.streamed) {
        EXPECT_EQ(testfiles::dumpDescription(streamed), checked);
    }
    // Must match for both kinds of case. Where streaming declines, this shows that
    // parseModelDescription still arrives at the checked result.
    EXPECT_EQ(
        testfiles::dumpDescription(qrxplat::parseModelDescription(c.description, "good.json")),
        checked);
    // Goes through a real file and a wide path, so reading and path conversion are covered along
    // with the parsing.
    std::wstring path =
        qrxsgutils::StringUtils::convert(testfiles::writeFile("good.json", c.description));
    EXPECT_EQ(testfiles::dumpDescription(qrxplat::readModelDescription(path)), checked);
}

// FieldsInAnotherOrder puts the component's name after its features and the counts before their
// lists, so a reader cannot rely on having seen the name or the elements first. NumbersOfEveryForm
// keeps integers at both ends of the 32-bit range, while its reals include whole numbers far
// beyond that range and 2.5e-320, which is below the normal range of a double. ACommentGivenTwice
// repeats a field early and then uses many others, so the fallback has a full feature to get
// right.
INSTANTIATE_TEST_SUITE_P(
    Cases, GoodDescription,
    ::testing::Values(
        GoodCase{"EveryField", kFullDescription, true},
        GoodCase{"FormatOnly", R"({"format": -7})", true},
        GoodCase{"FieldsInAnotherOrder",
                 R"({"components": [{"features": [
                      {"paths": [["Face", {"type": 5, "name": "Body"}]], "name": "H", "kind": 2,
                       "attributes": [{"values": [{"count": 5, "reals": [1]},
                                                  {"count": -1, "texts": ["a"]}],
                                       "name": "Depth"}],
                       "id": 3, "key": "H", "listed": false},
                      {"componentName": "Other", "key": "G", "kind": "fillet", "name": "G",
                       "id": -3}],
                    "name": "Late name"}],
                    "infoCode": -2, "format": 2})",
                 true},
        GoodCase{"NumbersOfEveryForm",
                 VALUE(R"({"reals": [0, -0, -0.0, 3, -2147483649, 18446744073709551615, 1e308,
                                     2.5e-320, "nan", "inf", "-inf"]},
                          {"integers": [-2147483648, 2147483647, 0]})"),
                 true},
        GoodCase{"TextsBeyondAscii",
                 R"({"format": 1, "components": [{"name": "Pl\u00e4tte \u7d44 Gr\u00fc\u00dfe",
                     "features": [{"key": "\ud83d\ude00", "id": 1, "kind": 6,
                                   "name": "Bohrung f\u00fcr M8", "unit": "\u00b5m"}]}]})",
                 true},
        GoodCase{"CommentsEverywhere",
                 R"({"comment": "top", "format": 1, "components": [{"comment": "c", "name": "P",
                     "features": [{"comment": "f", "key": "H", "id": 1, "kind": 2, "name": "H",
                       "attributes": [{"comment": "a", "name": "D",
                                       "values": [{"comment": "v", "text": "x"}]}],
                       "paths": [[{"comment": "n", "name": "Face"}]]}]}]})",
                 true},
        GoodCase{"EmptyLists",
                 HOLE_WITH(R"(, "attributes": [], "attributeGroups": [[], []], "paths": [],
                             "relatedIds": [])"),
                 true},
        // JSON lets a field stand twice, and the checked read takes the last.
        GoodCase{"AFieldGivenTwice", R"({"format": 1, "format": 2})", false},
        GoodCase{"ACommentGivenTwice",
                 HOLE_WITH(R"(, "comment": "a", "comment": "b", "instanceCount": 2, "unit": "mm",
                   "componentName": "X", "listed": false, "relatedIds": [4, 5],
                   "attributes": [{"name": "D", "values": [{"text": "t"},
                     {"texts": ["a"], "count": 4}, {"integers": [1]}, {"reals": [1.5, "nan"]}]}],
                   "attributeGroups": [[], [{"name": "G", "values": [{"integers": [2]}]}]],
                   "paths": [["Face", {"name": "Body", "type": 3}], ["Edge"]])"),
                 false}),
    [](auto const& p) { return std::string(p.param.name); });

// Shows that the two-argument loadDocument reads the description at load time and that later
// imports work from that copy. The file is first replaced by one with no components and then
// removed, so an import that went back to it would find no hole or fail.
TEST(ModelDescription, ALoadedDocumentKeepsTheDescriptionItWasLoadedWith) {
    std::string path = testfiles::writeFile("kept.json", testfiles::oneHoleDescription(1));
    std::string error;
    auto document = sim::loadDocument(path, error);
    ASSERT_NE(document, nullptr) << error;
    // The file changes, then goes: the document's model is what was loaded.
    testfiles::writeFile("kept.json", R"({"format": 4, "components": []})");
    // Proves that the file on disk really changed from format 1 to 4. Without this the check on
    // the kept description would mean little.
    EXPECT_EQ(static_cast<int>(HPS::Exchange::File::GetFormat(HPS::UTF8(path.c_str()))), 4);
    std::filesystem::remove(path);
    auto features = std::make_shared<SCFeatures>();
    document->setSchema(qrxplat::schema::kFeatures, features);
    // Imports twice, because the first import must not use up the description the document holds.
    for (int import = 0; import < 2; ++import) {
        SCOPED_TRACE(import);
        // Empties the schema so that the single record counted below comes from this round.
        features->cleanup();
        ASSERT_EQ(qrxexchange::FeaturePopulator(document->GetCADModel(), document).populate(),
                  A3D_SUCCESS)
            << sim::lastPopulateError();
        ASSERT_EQ(features->featuresById.size(), 1u);
        EXPECT_EQ(features->featuresById.begin()->second->name, L"Hole");
    }
    // The kit reads the file itself.
    EXPECT_THROW(HPS::Exchange::File::GetFormat(HPS::UTF8(path.c_str())), HPS::IOException);
}

// The opposite of the test before: openModel does not read, so the first populate does, and its
// result is kept for the next. Removing the file between two imports shows that the second does
// not read again.
TEST(ModelDescription, AModelOpenedWithoutReadingReadsAtItsFirstImportOnly) {
    std::string path = testfiles::writeFile("late.json", testfiles::oneHoleDescription(1));
    auto document = sim::makeDocument();
    document->setCADModel(sim::openModel(path));
    auto features = std::make_shared<SCFeatures>();
    document->setSchema(qrxplat::schema::kFeatures, features);
    // Captures by reference and asks the document for its model at each call, so the model set
    // further down is the one imported from then on.
    auto populate = [&] {
        features->cleanup();
        return qrxexchange::FeaturePopulator(document->GetCADModel(), document).populate();
    };
    ASSERT_EQ(populate(), A3D_SUCCESS);
    std::filesystem::remove(path);
    ASSERT_EQ(populate(), A3D_SUCCESS);
    EXPECT_EQ(features->featuresById.size(), 1u);

    // A read that failed is tried again.
    std::string bad = testfiles::writeFile("bad.json", "{");
    // The model stays the same from here while its file goes from faulty to good. A remembered
    // failure would make the second populate return A3D_LOAD_INVALID_DATA again.
    document->setCADModel(sim::openModel(bad));
    EXPECT_EQ(populate(), A3D_LOAD_INVALID_DATA);
    testfiles::writeFile("bad.json", testfiles::oneHoleDescription(1));
    EXPECT_EQ(populate(), A3D_SUCCESS);
}

// Some 400 kB, more than the readers take from a file at once, with the format last.
std::string longDescription(std::string const& format) {
    std::string features;
    // Keys and ids are built from the counter because a repeated key or id would make the
    // description invalid. The separator is left out before the first feature only.
    for (int id = 0; id < 5000; ++id)
        features += (id ? ", " : "") + std::string(R"({"key": "H)") + std::to_string(id) +
                    R"(", "id": )" + std::to_string(id) +
                    R"(, "kind": "hole", "name": "One hole of a long model"})";
    // The argument is a piece of raw JSON, not a number, so a caller can pass "format" twice. It
    // comes last so that a reader has to pass over all the features to reach it.
    return R"({"components": [{"name": "P", "features": [)" + features + "]}], " + format + "}";
}

// GetFormat returns at the first "format" directly inside the outer object and does not check what
// follows, so texts that a populate would refuse still get an answer. Here it differs from the
// checked read, which takes the last of a repeated field.
TEST(ModelDescription, GetFormatReadsNoFurtherThanTheTopLevelFormat) {
    struct Case {
        const char* what;
        std::string text;
        int format;
    };
    // In the third case 9, 8 and 7 stand at deeper levels and only the outer 2 counts, so the
    // search has to keep track of nesting. The last case repeats the two-formats check where the
    // answer lies past the first block read, to show that the result does not depend on the file's
    // length.
    const Case cases[] = {
        {"the rest not JSON", R"({"format": 4, "components": [{"name": )", 4},
        {"the rest not a description", R"({"format": 4, "components": 12, "x": null})", 4},
        {"formats deeper down passed over",
         R"({"components": [{"name": "P", "format": 9, "features": [{"format": [8]}]}],
             "comment": {"format": 7}, "format": 2})",
         2},
        {"the first of two", R"({"format": 3, "format": 5})", 3},
        // The checked read would take the last.
        {"the first of two beyond the first read of the file",
         longDescription(R"("format": 3, "format": 5)"), 3},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        std::string path = testfiles::writeFile("header.json", c.text);
        EXPECT_EQ(static_cast<int>(HPS::Exchange::File::GetFormat(HPS::UTF8(path.c_str()))),
                  c.format);
    }
    // Before the format, a fault is the checked read's, with its message.
    std::string path = testfiles::writeFile("header.json", R"({"x": [1, 2}, "format": 1})");
    try {
        HPS::Exchange::File::GetFormat(HPS::UTF8(path.c_str()));
        ADD_FAILURE() << "no exception";
    } catch (HPS::IOException const& e) {
        // Compared with 0u, so the message must begin with the path and this wording, not just
        // contain them. The mismatched bracket in [1, 2} stands before the format, so GetFormat
        // cannot get past it.
        EXPECT_EQ(
            std::string(e.what()).find(path + ": not a readable model description: not JSON ("), 0u)
            << e.what();
    }
}

// The scripted status is returned as it is and the schema stays empty, though the sample file is
// good. That is how the test tells that no import took place.
TEST(ModelDescription, AScriptedStatusIsAnsweredWithoutReading) {
    Populated model(testfiles::samplePath("bracket.json"));
    sim::setPopulateStatus(-42);
    EXPECT_EQ(model.populate(), -42);
    EXPECT_TRUE(model.features->components.empty());
    // 0 switches the script off and does not script a success: the populate after it must really
    // fill the components.
    sim::setPopulateStatus(0);
    EXPECT_EQ(model.populate(), A3D_SUCCESS);
    EXPECT_FALSE(model.features->components.empty());

    // A reset forgets the scripted status and the scripted exception.
    sim::setPopulateStatus(-42);
    // Both scripts are set before the reset, since either one left over would keep the last
    // populate from returning A3D_SUCCESS.
    sim::throwOnNextPopulate(std::make_exception_ptr(std::bad_alloc()));
    sim::reset();
    // The schema still holds the earlier successful import. The reset concerns the scripted state
    // in sim, and the document made before it stays usable.
    model.features->cleanup();
    EXPECT_EQ(model.populate(), A3D_SUCCESS);
}

// Takes away one requirement at a time: first the schema, then the document itself, then the
// model. All three end in A3D_ERROR and not in a load status, which is kept for trouble with the
// file.
TEST(ModelDescription, PopulateNeedsAModelAndAFeatureSchema) {
    auto document = sim::loadDocument(testfiles::samplePath("bracket.json"));
    EXPECT_EQ(qrxexchange::FeaturePopulator(document->GetCADModel(), document).populate(),
              A3D_ERROR);
    EXPECT_EQ(qrxexchange::FeaturePopulator(document->GetCADModel(), nullptr).populate(),
              A3D_ERROR);
    // A document from makeDocument has no model until setCADModel is called, so with the schema in
    // place the model is the only thing lacking.
    auto empty = sim::makeDocument();
    empty->setSchema(qrxplat::schema::kFeatures, std::make_shared<SCFeatures>());
    EXPECT_EQ(qrxexchange::FeaturePopulator(empty->GetCADModel(), empty).populate(), A3D_ERROR);
}

}  // namespace
