/*
 * Checks how the features in a document's schema become browser rows: which get one, how like
 * features merge, how rows are ordered and which listed flags are cleared. A test describes
 * components in the fixture's schema, then rowsOf() or populate() stores that schema in the
 * document and fills a fresh model from it. The flags are read back afterwards through the same
 * schema object. The last suite leaves the model out and calls utf16Compare directly, with the
 * kind of texts the row order depends on.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include <sim/features.h>
#include <sim/sim.h>

#include <qrxsg/SCInfo.h>

#include "FeatureDataModel.h"
#include "depth_holes.h"
#include "Utf16Order.h"
#include <schema_numbers.h>

namespace {

using sim::Feature;
using sim::reals;
using sim::text;

const std::wstring kBody = L"Body";

class FeatureDataModelTest : public ::testing::Test {
  protected:
    // Two decimals are why the expected texts read Depth=10.00 and X=4.00. The document already
    // exists here, since member initialisers run before the constructor's body.
    FeatureDataModelTest() { sim::setDisplayPrecision(*document, 2); }

    // Builds and fills a model from the schema.
    std::shared_ptr<FeatureDataModel> populate() {
        // The model reads its features from the document, so the schema has to be stored before
        // populate() runs.
        schema.storeIn(*document);
        auto model = std::make_shared<FeatureDataModel>(document);
        model->populate();
        return model;
    }

    std::vector<FeatureRow> rowsOf(std::wstring const& component) {
        std::vector<FeatureRow> rows;
        // The model is a temporary that dies at the end of this statement; the rows stay valid
        // because the caller's vector holds them by value.
        populate()->getComponentRows(component, rows);
        return rows;
    }

    static std::vector<std::wstring> column(std::vector<FeatureRow> const& rows,
                                            std::wstring const& key) {
        std::vector<std::wstring> values;
        // Row order is kept, so comparing one column also checks the sorting. at() throws on an
        // absent key, so a row lacking the text fails the test instead of passing as empty.
        for (auto const& row : rows)
            values.push_back(row.at(key));
        return values;
    }

    std::shared_ptr<sim::Document> document = sim::makeDocument();
    sim::FeatureSchema schema;
};

TEST_F(FeatureDataModelTest, RowHoldsTheEightTexts) {
    // The numbers after the key are depth and X: 10 gives Depth=10.00 and 4 gives X=4.00. The name
    // contains a comma, which also joins the names of merged features, and it comes through
    // unescaped.
    schema.component(kBody, {hole(L"H1", 10, 4)
                                 .id(7)
                                 .name(L"Hole, big")
                                 .count(3)
                                 .unit(L"inch")
                                 .componentName(L"Part A")});
    std::vector<FeatureRow> rows = rowsOf(kBody);
    ASSERT_EQ(rows.size(), 1u);
    // Comparing the whole row makes an additional text fail as well as a wrong one.
    EXPECT_EQ(rows[0], (FeatureRow{{L"ComponentName", L"Part A"},
                                   {L"FeatureType", L"Hole"},
                                   {L"FeatureName", L"Hole, big"},
                                   {L"FeatureCount", L"3"},
                                   {L"FeatureUnit", L"inch"},
                                   {L"FeatureDefinition", L"Depth=10.00"},
                                   {L"FeaturePositions", L"X=4.00,Y=0.00,Z=0.00\n"},
                                   {L"FeatureID", L"7"}}));
}

// The type is empty in two different cases: kinds that get no row, and kinds that get a row
// without a type text. The row flag tells them apart. The name becomes part of the test's name, so
// it must be unique and made of letters, digits or underscores.
struct KindCase {
    const char* name;
    int kind;
    bool row;
    std::wstring type;
};

// The base is already a test class, so only the parameter interface is added; TestWithParam would
// bring in a second ::testing::Test.
class FeatureKinds : public FeatureDataModelTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(FeatureKinds, GiveTheirTypeText) {
    KindCase const& c = GetParam();
    // F is listed and has a depth to show, G is unlisted, and E is listed without attributes. F is
    // therefore the one feature that can give a row, and only if its kind allows it.
    schema.component(kBody, {Feature(L"F", c.kind).attr(L"Depth", {reals({1})}),
                             Feature(L"G", c.kind).listed(false), Feature(L"E", c.kind)});
    std::vector<FeatureRow> rows = rowsOf(kBody);
    ASSERT_EQ(rows.size(), c.row ? 1u : 0u);
    if (c.row) {
        EXPECT_EQ(rows[0].at(L"FeatureType"), c.type);
        // Nothing to show: the flag is cleared.
        EXPECT_FALSE(schema.record(kBody, L"E")->listed);
    } else {
        // Records that get no row by their kind keep their flag, whatever it is, even with
        // nothing to show.
        EXPECT_TRUE(schema.record(kBody, L"F")->listed);
        EXPECT_FALSE(schema.record(kBody, L"G")->listed);
        EXPECT_TRUE(schema.record(kBody, L"E")->listed);
    }
}

// Kinds 5 and 6 are the ones refused a row. Numbers beyond the named kinds, such as 7, -1 and
// INT_MIN, still get one with an empty type text, so they must not be used as an index unchecked.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FeatureKinds,
    ::testing::Values(KindCase{"Extrude", 0, true, L"Extrude"},
                      KindCase{"Revolve", 1, true, L"Revolve"}, KindCase{"Hole", 2, true, L"Hole"},
                      KindCase{"Chamfer", 3, true, L"Chamfer"},
                      KindCase{"Fillet", 4, true, L"Fillet"}, KindCase{"Pattern", 5, false, L""},
                      KindCase{"NeverListed", 6, false, L""}, KindCase{"Seven", 7, true, L""},
                      KindCase{"MinusOne", -1, true, L""}, KindCase{"Lowest", INT_MIN, true, L""}),
    [](auto const& c) { return std::string(c.param.name); });

TEST_F(FeatureDataModelTest, EmptyDefinitionClearsTheListedFlagInTheSchema) {
    // A depth of 0 adds nothing to the definition, so the first hole is listed with nothing to
    // show and loses its flag. The second has a real depth but starts unlisted, and it stays that
    // way without a row.
    schema.component(kBody, {sim::hole(L"Empty").attr(L"Depth", {reals({0})}),
                             hole(L"Unlisted", 5).listed(false), hole(L"Shown", 6)});
    std::vector<FeatureRow> rows = rowsOf(kBody);
    EXPECT_EQ(column(rows, L"FeatureName"), (std::vector<std::wstring>{L"Shown"}));
    EXPECT_FALSE(schema.record(kBody, L"Empty")->listed);
    EXPECT_FALSE(schema.record(kBody, L"Unlisted")->listed);
    EXPECT_TRUE(schema.record(kBody, L"Shown")->listed);
}

TEST_F(FeatureDataModelTest, AnEntryWithoutARecordGivesNoRow) {
    schema.component(kBody, {hole(L"a", 1)});
    // The key is present but its record is null, so the pointer has to be tested before the flag
    // or kind is read. The neighbouring feature must still get its row.
    schema.schema()->components.front().features[L"none"] = nullptr;
    EXPECT_EQ(column(rowsOf(kBody), L"FeatureName"), (std::vector<std::wstring>{L"a"}));
}

TEST_F(FeatureDataModelTest, LikeFeaturesMergeInTableOrder) {
    schema.component(kBody,
                     {hole(L"k12", 10, 1).id(12).name(L"A"), hole(L"k15", 10, 2).id(15).name(L"B"),
                      hole(L"k31", 10, 3).id(31).name(L"C").count(2)});
    // The order is the table's, not that of the ids.
    schema.component(L"Reversed",
                     {hole(L"k31", 10).id(31).name(L"C"), hole(L"k12", 10).id(12).name(L"A")});
    // One model holds both components. Their holes share a type and a definition, yet the first
    // row lists only 12, 15 and 31, so merging stops at the component's border.
    auto model = populate();
    std::vector<FeatureRow> rows;
    model->getComponentRows(kBody, rows);
    ASSERT_EQ(rows.size(), 1u);
    // The counts add up as 1 + 1 + 2 = 4, so the number can exceed that of the ids, names and
    // position lines.
    EXPECT_EQ(rows[0].at(L"FeatureCount"), L"4");
    EXPECT_EQ(rows[0].at(L"FeatureID"), L"12,15,31");
    EXPECT_EQ(rows[0].at(L"FeatureName"), L"A,B,C");
    EXPECT_EQ(rows[0].at(L"FeaturePositions"),
              L"X=1.00,Y=0.00,Z=0.00\nX=2.00,Y=0.00,Z=0.00\nX=3.00,Y=0.00,Z=0.00\n");
    std::vector<FeatureRow> reversed;
    model->getComponentRows(L"Reversed", reversed);
    EXPECT_EQ(column(reversed, L"FeatureID"), (std::vector<std::wstring>{L"31,12"}));
}

TEST_F(FeatureDataModelTest, MergeWithoutPositionsStillAddsIdNameAndCount) {
    // The second hole has no position. The counts still give 1 + 5 + 1 = 7, but only two position
    // lines appear, so lines cannot be paired with ids by index.
    schema.component(
        kBody, {hole(L"a", 10, 1).id(1), hole(L"b", 10).id(2).count(5), hole(L"c", 10, 3).id(3)});
    std::vector<FeatureRow> rows = rowsOf(kBody);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at(L"FeatureCount"), L"7");
    EXPECT_EQ(rows[0].at(L"FeatureID"), L"1,2,3");
    EXPECT_EQ(rows[0].at(L"FeatureName"), L"a,b,c");
    EXPECT_EQ(rows[0].at(L"FeaturePositions"), L"X=1.00,Y=0.00,Z=0.00\nX=3.00,Y=0.00,Z=0.00\n");
}

TEST_F(FeatureDataModelTest, TypesKeepTheirOwnRowsAndUnitsAreNotCompared) {
    // Type and definition decide a merge. The extrude standing between the two holes does not keep
    // them apart, and neither do their units; the merged row shows the unit of the first, mm.
    schema.component(kBody, {hole(L"h1", 10).unit(L"mm"),
                             Feature(L"e1", qrxsg::kExtrude).attr(L"Depth", {reals({10})}),
                             hole(L"h2", 10).unit(L"inch")});
    std::vector<FeatureRow> rows = rowsOf(kBody);
    ASSERT_EQ(rows.size(), 2u);
    // Rows of one definition follow their type texts.
    EXPECT_EQ(column(rows, L"FeatureType"), (std::vector<std::wstring>{L"Extrude", L"Hole"}));
    EXPECT_EQ(rows[1].at(L"FeatureName"), L"h1,h2");
    EXPECT_EQ(rows[1].at(L"FeatureUnit"), L"mm");
    EXPECT_EQ(rows[0].at(L"FeatureName"), L"e1");
}

TEST_F(FeatureDataModelTest, CountsAreSummedAsSigned32BitNumbers) {
    // The first pair gives -3 + 5 = 2. The second passes the top of the range: INT_MAX + 1 has to
    // wrap to -2147483648, which needs unsigned or wider arithmetic, as signed overflow is
    // undefined in C++.
    schema.component(kBody, {hole(L"a", 1).count(-3), hole(L"b", 1).count(5),
                             hole(L"c", 2).count(INT_MAX), hole(L"d", 2).count(1)});
    std::vector<FeatureRow> rows = rowsOf(kBody);
    EXPECT_EQ(column(rows, L"FeatureCount"), (std::vector<std::wstring>{L"2", L"-2147483648"}));

    // A lone negative count is shown as it is. The model is built by hand because rowsOf() would
    // store the fixture's schema again.
    sim::FeatureSchema first;
    first.component(kBody, {hole(L"a", 1).count(-3)});
    first.storeIn(*document);
    FeatureDataModel model(document);
    model.populate();
    std::vector<FeatureRow> one;
    model.getComponentRows(kBody, one);
    EXPECT_EQ(column(one, L"FeatureCount"), (std::vector<std::wstring>{L"-3"}));
}

TEST_F(FeatureDataModelTest, FirstEntryOfANameKeepsItsRows) {
    schema.component(kBody, {hole(L"a", 1)});
    schema.component(L"Other", {hole(L"b", 2)});
    // This adds a second entry under a name already used. Its feature c gets no row, because rows
    // are looked up by name and the first entry holds that name.
    schema.component(kBody, {hole(L"c", 3), sim::hole(L"empty").attr(L"Depth", {reals({0})})});
    auto model = populate();
    // A reader walks the component list and asks for each entry's rows.
    std::vector<std::wstring> names;
    for (auto const& entry : schema.schema()->components) {
        std::vector<FeatureRow> rows;
        model->getComponentRows(entry.name, rows);
        for (auto const& row : rows)
            names.push_back(row.at(L"FeatureName"));
    }
    // The third entry is asked for by the same name as the first and receives the same rows, hence
    // the second "a".
    EXPECT_EQ(names, (std::vector<std::wstring>{L"a", L"b", L"a"}));
    // The dropped entry's features were still looked at.
    EXPECT_FALSE(schema.schema()->components.back().features.find(L"empty")->second->listed);
}

TEST_F(FeatureDataModelTest, UnknownComponentLeavesTheCallersRows) {
    schema.component(kBody, {hole(L"a", 1)});
    auto model = populate();
    // The vector starts with a foreign row, which shows that an unknown name neither clears nor
    // extends it. Names are matched with case, so "body" does not find "Body".
    std::vector<FeatureRow> rows(1, FeatureRow{{L"x", L"y"}});
    model->getComponentRows(L"body", rows);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at(L"x"), L"y");
    // Known names append after what the caller holds.
    model->getComponentRows(kBody, rows);
    EXPECT_EQ(rows.size(), 2u);
}

TEST_F(FeatureDataModelTest, RowsFollowTheirDefinitionsAsUtf16CodeUnits) {
    auto typed = [](std::wstring key, std::wstring holeType) {
        return sim::hole(std::move(key))
            .attr(L"Hole Type", {text(std::move(holeType))})
            .attr(L"Depth", {reals({1})});
    };
    // The typed holes share one depth, so the hole type alone orders them: S (0053), s (0073), the
    // pair D801 DC00, then FF21. By code point the last two would swap, since U+10400 is above
    // U+FF21.
    schema.component(
        kBody, {sim::hole(L"longer").attr(L"Depth", {reals({10})}).attr(L"Diameter", {reals({6})}),
                hole(L"shorter", 10), typed(L"lower", L"simple"), typed(L"upper", L"Simple"),
                typed(L"fullwidth", L"\uFF21"), typed(L"supplementary", L"\U00010400")});
    EXPECT_EQ(column(rowsOf(kBody), L"FeatureName"),
              (std::vector<std::wstring>{L"shorter", L"longer", L"upper", L"lower",
                                         L"supplementary", L"fullwidth"}));
}

TEST_F(FeatureDataModelTest, PatternCountsShowInTheRows) {
    schema.component(kBody, {hole(L"H1", 5), sim::pattern(L"P").master(L"H1").instances({6})});
    // The count is put on the master's record by hand before the model is filled. The single row
    // shows it, and the pattern adds no row of its own.
    schema.schema()->components.front().features.find(L"H1")->second->instanceCount = 6;
    std::vector<FeatureRow> rows = rowsOf(kBody);
    EXPECT_EQ(column(rows, L"FeatureCount"), (std::vector<std::wstring>{L"6"}));
}

TEST_F(FeatureDataModelTest, NoFeatureSchemaGivesAnEmptyModel) {
    schema.component(kBody, {hole(L"a", 1)});
    for (int variant = 0; variant < 3; ++variant) {
        SCOPED_TRACE(variant);
        auto doc = sim::makeDocument();
        sim::setDisplayPrecision(*doc, 2);
        // No schema 22; a schema of another class under 22; no document at all.
        if (variant == 1)
            doc->setSchema(qrxplat::schema::kFeatures, std::make_shared<qrxsg::SCInfo>());
        // Variant 2 passes a null document, which both calls have to accept.
        FeatureDataModel model(variant == 2 ? nullptr : doc);
        model.populate();
        EXPECT_TRUE(model.rowsByComponent.empty());
        std::vector<FeatureRow> rows;
        model.getComponentRows(kBody, rows);
        EXPECT_TRUE(rows.empty());
    }
}

TEST_F(FeatureDataModelTest, KeepsNoHoldOnTheSchema) {
    schema.component(kBody, {hole(L"a", 1)});
    auto model = populate();
    // The document and the fixture's builder are the known owners. Once both let go, the weak
    // pointer expires only if the model kept no shared pointer of its own; its rows must then be
    // independent texts.
    std::weak_ptr<qrxsg::SCFeatures> features = schema.schema();
    document->setSchema(qrxplat::schema::kFeatures, nullptr);
    schema = sim::FeatureSchema();
    EXPECT_TRUE(features.expired());
    std::vector<FeatureRow> rows;
    model->getComponentRows(kBody, rows);
    EXPECT_EQ(rows.size(), 1u);
}

struct OrderCase {
    const char* name;
    std::wstring a;
    std::wstring b;
    int expected;
};

class Utf16OrderTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(Utf16OrderTest, ComparesCodeUnits) {
    OrderCase const& c = GetParam();
    // The result is compared by value, so it must be exactly -1, 0 or 1 and not just carry the
    // right sign. The swapped call checks that the order is symmetric.
    EXPECT_EQ(utf16Compare(c.a, c.b), c.expected);
    EXPECT_EQ(utf16Compare(c.b, c.a), -c.expected);
}

// U+10400 is the pair D801 DC00, so it sorts before FF21 but after 00FF, and before U+10FFFF,
// which is DBFF DFFF. The last case needs a wchar_t wider than 16 bits to hold 0x110000.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf16OrderTest,
    ::testing::Values(OrderCase{"Equal", L"Depth", L"Depth", 0},
                      OrderCase{"PrefixFirst", L"Depth=10.00", L"Depth=10.00; Diameter=6.00", -1},
                      OrderCase{"UpperBeforeLower", L"Simple", L"simple", -1},
                      OrderCase{"SupplementaryBeforeHighBmp", L"\U00010400", L"\uFF21", -1},
                      OrderCase{"SupplementaryAfterLowBmp", L"\U00010400", L"\u00FF", 1},
                      OrderCase{"PairsOrderLikeCodePoints", L"\U00010400", L"\U0010FFFF", -1},
                      // The same code units, told apart by the characters.
                      OrderCase{"LoneSurrogatesAreNotTheCharacter",
                                std::wstring{L'\xD801', L'\xDC00'}, L"\U00010400", -1},
                      OrderCase{"BeyondUnicodeComesLast",
                                std::wstring(1, static_cast<wchar_t>(0x110000)), L"\uFFFF", 1}),
    [](auto const& c) { return std::string(c.param.name); });

}  // namespace
