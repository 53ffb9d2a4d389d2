/*
 * Checks the two texts that FeatureDataModel::buildFeatureTexts writes for one feature: the
 * definition, made of name=value parts, and the position lines. Each test builds a feature with
 * the sim builders, sets the display precision on a document, and passes both through textsOf,
 * whose result is compared character by character. The tables of cases share one parameterised
 * test. The separate tests below them cover what a table row can't vary: a document whose
 * precision was never set, a precision that changes between calls, the process locale, and the
 * table of attribute names itself. The precision has to be set before the texts are built, since
 * without it both come out empty.
 */
#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <locale>
#include <string>
#include <vector>

#include <sim/features.h>
#include <sim/sim.h>

#include "FeatureDataModel.h"
#include "FeatureTexts.h"

namespace {

using sim::Feature;
using sim::ints;
using sim::reals;
using sim::text;
using sim::texts;

// Non-finite input for the Edges cases. A NaN or an infinity counts as zero when deciding whether
// a value is shown, yet is spelled out as nan, inf or -inf in a position line that another
// coordinate keeps.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The two outputs of one call. In the definition, parts are joined by "; " and a group starts on a
// new line with no newline after the last one; in the positions every line ends with a newline,
// the last included.
struct Texts {
    std::wstring definition;
    std::wstring positions;
};

// Makes a new model for each call, so nothing a model may keep from one feature or precision can
// reach the next result. What persists between calls is the document, which is why a test can
// change its precision and call again.
Texts textsOf(qrx::IDocument& document, Feature const& feature) {
    // The deleter does nothing because the caller owns the document. The pointer only lends it to
    // the model, so the document has to outlive this call; a default deleter would destroy it a
    // second time.
    auto document_ptr = std::shared_ptr<qrx::IDocument>(&document, [](qrx::IDocument*) {});
    FeatureDataModel model(document_ptr);
    Texts t;
    model.buildFeatureTexts(std::make_shared<qrxsg::FeatureRecord>(feature.record()), t.definition,
                            t.positions);
    return t;
}

std::string narrow(std::wstring const& text) {
    std::string out;
    for (wchar_t c : text)
        out += c == L'\n' ? std::string("\\n") : c < 128 ? std::string(1, char(c)) : "?";
    return out;
}

// One row of the tables, filled by position, so the order of the fields matters. The name becomes
// part of the test's name and must therefore hold only letters, digits and underscores and be
// unique within its table.
struct TextCase {
    const char* name;
    int precision;
    Feature feature;
    std::wstring definition;
    std::wstring positions;
};

// The fixture is built anew for each row, so the precision one row sets on its document can't leak
// into another.
class FeatureTexts : public ::testing::TestWithParam<TextCase> {
  protected:
    std::shared_ptr<sim::Document> document = sim::makeDocument();
};

TEST_P(FeatureTexts, AreWritten) {
    TextCase const& c = GetParam();
    // Has to come before textsOf: a document that never had its precision set yields two empty
    // texts, as FeatureTextsWithoutApplication shows.
    sim::setDisplayPrecision(*document, c.precision);
    Texts t = textsOf(*document, c.feature);
    EXPECT_EQ(t.definition, c.definition) << narrow(t.definition);
    EXPECT_EQ(t.positions, c.positions) << narrow(t.positions);
}

// Gives each row its own name in the test output in place of an index, so a single case can be
// picked with a filter.
const auto nameOf = [](auto const& c) { return std::string(c.param.name); };

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, FeatureTexts,
    ::testing::Values(
        TextCase{"ExtrudeSkipsZerosAndUnknownNames", 2,
                 sim::extrude(L"E")
                     .attr(L"Depth", {reals({25})})
                     .attr(L"Offset", {reals({0})})
                     .attr(L"Thickness", {reals({2.5})})
                     .attr(L"Taper", {reals({3})}),
                 L"Depth=25.00; Thickness=2.50", L""},
        TextCase{"RevolveWithAPosition", 2,
                 sim::revolve(L"R")
                     .attr(L"RevolveAngle", {reals({270})})
                     .attr(L"Position", {reals({10, 0, -5.25})}),
                 L"RevolveAngle=270.00", L"X=10.00,Y=0.00,Z=-5.25\n"},
        TextCase{"HoleWithTextsAndAnAngle", 2,
                 sim::hole(L"H")
                     .attr(L"Hole Type", {text(L"Counterbore")})
                     .attr(L"Diameter", {reals({8})})
                     .attr(L"Depth", {reals({12.5})})
                     .attr(L"Angle", {reals({118})})
                     .attr(L"Hole Definition", {texts({L"M8", L"x", L"1.25"})})
                     .attr(L"Position", {reals({40, 25, 0})}),
                 L"Hole Type=Counterbore; Diameter=8.00; Depth=12.50; Angle=118\u00B0; Hole "
                 L"Definition=M8 x 1.25",
                 L"X=40.00,Y=25.00,Z=0.00\n"},
        TextCase{"ChamferWithAnIntegerAngle", 2,
                 sim::chamfer(L"C")
                     .attr(L"Chamfer Type", {text(L"Symmetric")})
                     .attr(L"Distance", {reals({1.5})})
                     .attr(L"Angle", {ints({45})}),
                 L"Chamfer Type=Symmetric; Distance=1.50; Angle=45\u00B0", L""},
        TextCase{"FilletShapeIsNoTextValuedName", 2,
                 sim::fillet(L"F")
                     .attr(L"Fillet Type", {text(L"Constant")})
                     .attr(L"Radius", {reals({3})})
                     .attr(L"FilletLength", {reals({40})})
                     .attr(L"Shape", {text(L"Circular")}),
                 L"Fillet Type=Constant; Radius=3.00; FilletLength=40.00", L""},
        TextCase{"SeveralValuesAndZeros", 2,
                 sim::hole(L"H")
                     .attr(L"Distance", {reals({2}), reals({0}), reals({3.5})})
                     .attr(L"Offset", {reals({1, 0, 2})})
                     .attr(L"Length", {reals({0.004})}),
                 L"Distance=2.00,3.50; Offset=1.00 2.00", L""},
        TextCase{"NoNonZeroNumberShowsNothing", 2,
                 sim::hole(L"H").attr(L"Hole Type", {text(L"Simple")}).attr(L"Depth", {reals({0})}),
                 L"", L""},
        TextCase{"GroupsOfTwoPartsOrMore", 2,
                 sim::hole(L"H")
                     .attr(L"Depth", {reals({10})})
                     .attr(L"Diameter", {reals({6})})
                     .group({{L"Pitch", {reals({1})}}, {L"Length", {reals({20})}}})
                     .group({{L"Radius", {reals({2})}}}),
                 L"Depth=10.00; Diameter=6.00\nPitch=1.00; Length=20.00", L""},
        TextCase{"PrecisionZero", 0,
                 sim::hole(L"H").attr(L"Depth", {reals({12.6})}).attr(L"Position", {reals({5, 6})}),
                 L"Depth=13", L"5,6\n"}),
    nameOf);

// Zero is judged as written: 0.004 at precision 2 and an angle of 0.4 both vanish. Rounding goes
// to the nearest, exact ties to the even digit, so 0.125 gives 0.12 and 2.5 at precision 0 gives
// 2. An element count is capped by the elements present: 5 over {1, 2} shows two, 1 over {1, 2}
// shows one, -1 shows none. Only three coordinates get X, Y and Z. A position line needs one
// finite coordinate not written as zero: {inf, 1, nan} stays because of the 1, {nan, -inf, 0}
// goes. INT_MIN is included because its negation overflows an int.
INSTANTIATE_TEST_SUITE_P(
    Edges, FeatureTexts,
    ::testing::Values(
        TextCase{"NamesAreComparedExactly", 2,
                 sim::hole(L"H")
                     .attr(L"depth", {reals({5})})
                     .attr(L"Depth ", {reals({5})})
                     .attr(L"Radius", {reals({1})}),
                 L"Radius=1.00", L""},
        TextCase{"OffsetGivesOnePart", 2, sim::hole(L"H").attr(L"Offset", {reals({1.5})}),
                 L"Offset=1.50", L""},
        TextCase{"RevolveAngleIsALength", 2,
                 sim::revolve(L"R").attr(L"RevolveAngle", {reals({90})}), L"RevolveAngle=90.00",
                 L""},
        TextCase{"AngleRoundsToWholeDegrees", 2, sim::hole(L"H").attr(L"Angle", {reals({89.6})}),
                 L"Angle=90\u00B0", L""},
        TextCase{"AngleBelowHalfADegreeIsZero", 2,
                 sim::hole(L"H")
                     .attr(L"Angle", {reals({0.4}), reals({-0.4})})
                     .attr(L"Depth", {reals({1})}),
                 L"Depth=1.00", L""},
        TextCase{"NegativeIntegerAngle", 2, sim::hole(L"H").attr(L"Angle", {ints({-30, 0})}),
                 L"Angle=-30\u00B0", L""},
        TextCase{"RealsWrittenAsZeroAreZero", 2,
                 sim::hole(L"H")
                     .attr(L"Length", {reals({0.004})})
                     .attr(L"Pitch", {reals({-0.001})})
                     .attr(L"Depth", {reals({1})}),
                 L"Depth=1.00", L""},
        TextCase{"RoundingToTheNearest", 2,
                 sim::hole(L"H").attr(L"Depth", {reals({0.005, 1.005, -2.675, 0.125})}),
                 // 1.005 and 2.675 lie just below their halves as doubles; 0.125 is exact.
                 L"Depth=0.01 1.00 -2.67 0.12", L""},
        TextCase{"ZerosAtTheEndsOfAList", 2, sim::hole(L"H").attr(L"Offset", {reals({0, 1, 2, 0})}),
                 L"Offset=1.00 2.00", L""},
        TextCase{
            "TextOfANumberNameAddsNoComma", 2,
            sim::hole(L"H").attr(L"Depth", {text(L"x"), reals({5}), texts({L"y"}), reals({6})}),
            L"Depth=5.00,6.00", L""},
        TextCase{
            "TextListKeepsEmptyElements", 2,
            sim::hole(L"H").attr(L"Hole Type", {texts({L"A", L""})}).attr(L"Depth", {reals({1})}),
            L"Hole Type=A ; Depth=1.00", L""},
        TextCase{"TextListOfOtherNamesShowsNothing", 2,
                 sim::hole(L"H").attr(L"Shape", {texts({L"a", L"b"})}).attr(L"Depth", {reals({1})}),
                 L"Depth=1.00", L""},
        TextCase{"EveryTextValuedNameShowsItsText", 2,
                 sim::hole(L"H")
                     .attr(L"Hole Type", {text(L"a")})
                     .attr(L"Attribute", {text(L"b")})
                     .attr(L"Hole Definition", {text(L"c")})
                     .attr(L"Chamfer Type", {text(L"d")})
                     .attr(L"Fillet Type", {text(L"e")})
                     .attr(L"FilletLength", {text(L"f")})
                     .attr(L"Chamfer", {text(L"g")})  // in the table, but not text-valued
                     .attr(L"Depth", {reals({1})}),
                 L"Hole Type=a; Attribute=b; Hole Definition=c; Chamfer Type=d; Fillet Type=e; "
                 L"FilletLength=f; Depth=1.00",
                 L""},
        TextCase{"TextValuedNameShowsItsNumbersToo", 2,
                 sim::fillet(L"F").attr(L"FilletLength", {text(L"Var"), reals({4})}),
                 L"FilletLength=Var,4.00", L""},
        TextCase{"OnlyAPositionGivesNoDefinition", 2,
                 sim::hole(L"H").attr(L"Position", {reals({1, 2, 3})}), L"",
                 L"X=1.00,Y=2.00,Z=3.00\n"},
        TextCase{"OwnListWithoutNumbersLetsAGroupStart", 2,
                 sim::hole(L"H")
                     .attr(L"Hole Type", {text(L"Simple")})
                     .attr(L"Depth", {reals({0})})
                     .group({{L"Pitch", {reals({1})}}, {L"Length", {reals({2})}}}),
                 L"Pitch=1.00; Length=2.00", L""},
        TextCase{"GroupWithoutNumbersDropsItsTexts", 2,
                 sim::hole(L"H")
                     .attr(L"Depth", {reals({1})})
                     .group({{L"Hole Type", {text(L"Simple")}},
                             {L"Attribute", {text(L"Blind")}},
                             {L"Depth", {reals({0})}}}),
                 L"Depth=1.00", L""},
        TextCase{
            "AllZeroPositionGivesNoLine", 2,
            sim::hole(L"H").attr(L"Position", {reals({0, 0.004, 0})}).attr(L"Depth", {reals({1})}),
            L"Depth=1.00", L""},
        TextCase{"KeptPositionWritesItsZeros", 2,
                 sim::hole(L"H").attr(L"Position", {reals({0, 0.5, 0})}), L"",
                 L"X=0.00,Y=0.50,Z=0.00\n"},
        TextCase{"FourCoordinatesGetNoPrefixes", 2,
                 sim::hole(L"H").attr(L"Position", {reals({1, 2, 3, 4})}), L"",
                 L"1.00,2.00,3.00,4.00\n"},
        TextCase{"OneCoordinate", 1, sim::hole(L"H").attr(L"Position", {reals({-1})}), L"",
                 L"-1.0\n"},
        TextCase{"PositionsOfOwnListFirstThenGroups", 2,
                 sim::hole(L"H")
                     .group({{L"Position", {reals({4, 5, 6})}}})
                     .attr(L"Position", {reals({1, 2, 3})}),
                 L"", L"X=1.00,Y=2.00,Z=3.00\nX=4.00,Y=5.00,Z=6.00\n"},
        TextCase{
            "EachRealListOfAPositionIsALine", 2,
            sim::hole(L"H").attr(L"Position", {reals({1, 2, 3}), ints({7, 8, 9}), reals({0, 0, 0}),
                                               text(L"origin"), reals({4, 5})}),
            L"", L"X=1.00,Y=2.00,Z=3.00\n4.00,5.00\n"},
        TextCase{"MostNegativeIntegerIsShown", 2, sim::hole(L"H").attr(L"Depth", {ints({INT_MIN})}),
                 L"Depth=-2147483648", L""},
        TextCase{"ElementCountBeyondTheElements", 2,
                 sim::hole(L"H")
                     .attr(L"Depth", {reals(5, {1, 2})})
                     .attr(L"Position", {reals(3, {1, 2})}),
                 L"Depth=1.00 2.00", L"1.00,2.00\n"},
        TextCase{"ElementCountBelowTheElements", 2,
                 sim::hole(L"H")
                     .attr(L"Depth", {reals(1, {1, 2}), ints(-1, {3})})
                     .attr(L"Position", {reals(3, {1, 2, 3, 4})}),
                 L"Depth=1.00", L"X=1.00,Y=2.00,Z=3.00\n"},
        TextCase{"NonFiniteRealsCountAsZero", 2,
                 sim::hole(L"H")
                     .attr(L"Depth", {reals({kNaN, kInf})})
                     .attr(L"Angle", {reals({-kInf})})
                     .attr(L"Diameter", {reals({1})}),
                 L"Diameter=1.00", L""},
        TextCase{"NonFiniteCoordinatesAreWrittenInKeptLines", 2,
                 sim::hole(L"H")
                     .attr(L"Position", {reals({kInf, 1, -kNaN})})
                     .attr(L"Position", {reals({kNaN, -kInf, 0})}),
                 L"", L"X=inf,Y=1.00,Z=nan\n"},
        TextCase{"NegativeInfinityInAKeptLine", 2,
                 sim::hole(L"H").attr(L"Position", {reals({-kInf, 2})}), L"", L"-inf,2.00\n"},
        TextCase{
            "NegativePrecisionIsZero", -3,
            sim::hole(L"H").attr(L"Depth", {reals({12.6})}).attr(L"Position", {reals({0.4, 2.5})}),
            L"Depth=13", L"0,2\n"}),
    nameOf);

// The document is left without a call to setDisplayPrecision. The same attributes would otherwise
// give "Depth=1.00" and an X, Y, Z line, so the empty results come from the document and not from
// the feature.
TEST(FeatureTextsWithoutApplication, AreEmpty) {
    auto document = sim::makeDocument();
    Texts t =
        textsOf(*document,
                sim::hole(L"H").attr(L"Depth", {reals({1})}).attr(L"Position", {reals({1, 2, 3})}));
    EXPECT_EQ(t.definition, L"");
    EXPECT_EQ(t.positions, L"");
}

// One document and one feature serve all the calls, so a difference between the results can come
// only from the precision.
TEST(FeatureTextsPrecision, IsReadAnewAndBoundedAtTheDigitsOfADouble) {
    auto document = sim::makeDocument();
    Feature feature = sim::hole(L"H").attr(L"Depth", {reals({0.1})});
    sim::setDisplayPrecision(*document, 3);
    EXPECT_EQ(textsOf(*document, feature).definition, L"Depth=0.100");
    sim::setDisplayPrecision(*document, 20);
    // 0.1 has no exact double; the digits after the long run of zeros belong to the stored value.
    // They show that the number is written from the double itself and not padded with zeros.
    EXPECT_EQ(textsOf(*document, feature).definition, L"Depth=0.10000000000000000555");
    // The digits of a double end at the 1074th place; a larger precision writes no more.
    sim::setDisplayPrecision(*document, INT_MAX);
    std::wstring const definition = textsOf(*document, feature).definition;
    // "Depth=0." has 8 characters, so the whole text has 1082. Without a bound, a precision of
    // INT_MAX would ask for some two thousand million digits.
    EXPECT_EQ(definition.size(), std::wstring(L"Depth=0.").size() + 1074);
    // The smallest double is not zero at that precision.
    Feature tiny =
        sim::hole(L"H").attr(L"Depth", {reals({std::numeric_limits<double>::denorm_min()})});
    // The smallest double is 2 to the power -1074, about 4.9e-324, so its first non-zero digit
    // stands at the 324th decimal place. The bound of 1074 places still reaches it.
    EXPECT_NE(textsOf(*document, tiny).definition, L"");
    sim::setDisplayPrecision(*document, 300);
    // At 300 places only zeros would be written, so the value counts as zero and the attribute
    // disappears, by the same rule that drops 0.004 at precision 2.
    EXPECT_EQ(textsOf(*document, tiny).definition, L"");
}

// A process locale with a decimal comma and digit grouping changes no text.
struct GermanPunctuation : std::numpunct<wchar_t> {
    wchar_t do_decimal_point() const override { return L','; }
    wchar_t do_thousands_sep() const override { return L'.'; }
    // The string holds one character of value 3, not the digit "3", and asks for groups of three.
    // With this facet in force, 12345.5 would come out as 12.345,50.
    std::string do_grouping() const override { return "\3"; }
};

// The numbers are chosen so that a leak would show: 12345.5 and 1000 are long enough to be
// grouped, 2.5 has a decimal part, and 1234567 takes the integer path.
TEST(FeatureTextsLocale, IsTheClassicOneWhateverTheProcessLocale) {
    auto document = sim::makeDocument();
    sim::setDisplayPrecision(*document, 2);
    // std::locale::global returns the locale it replaces, which is kept for restoring. The new
    // locale owns the facet and deletes it with its last copy, so the bare new needs no matching
    // delete.
    std::locale const previous =
        std::locale::global(std::locale(std::locale::classic(), new GermanPunctuation));
    Texts t = textsOf(*document, sim::hole(L"H")
                                     .attr(L"Depth", {reals({12345.5})})
                                     .attr(L"Pitch", {ints({1234567})})
                                     .attr(L"Position", {reals({1000, 2.5, -3})}));
    // Put back before the checks, so that their messages and the tests that run later in this
    // process see the former locale.
    std::locale::global(previous);
    EXPECT_EQ(t.definition, L"Depth=12345.50; Pitch=1234567");
    EXPECT_EQ(t.positions, L"X=1000.00,Y=2.50,Z=-3.00\n");
}

// Pins the size of the table and some of its positions, so that inserting, removing or moving an
// entry ahead of those places is noticed here.
TEST(FeatureAttributeNames, HoldTheTwentyNamesWithOffsetTwice) {
    EXPECT_EQ(featureAttributeNames.size(), 20u);
    EXPECT_EQ(featureAttributeNames[4], L"Offset");
    EXPECT_EQ(featureAttributeNames[13], L"Offset");
    EXPECT_EQ(featureAttributeNames[18], L"Position");
    // A name outside the table and the empty name are both refused; buildFeatureTexts leaves out
    // attributes with unlisted names, as Taper shows in the worked examples.
    EXPECT_FALSE(isFeatureAttributeName(L"PatternMaster"));
    EXPECT_FALSE(isFeatureAttributeName(L""));

    // Each name shows its numbers ("Position" as a position line).
    auto document = sim::makeDocument();
    sim::setDisplayPrecision(*document, 2);
    // These 17 names together with Angle and Position, checked after the loop, are the 19 distinct
    // names; Offset being listed twice makes 20. A name added to the table needs a place here too.
    for (std::wstring const name :
         {L"Hole Type", L"Chamfer Type", L"Fillet Type", L"FilletLength", L"Offset", L"Depth",
          L"Diameter", L"Pitch", L"Distance", L"Radius", L"Length", L"Attribute",
          L"Hole Definition", L"Shape", L"RevolveAngle", L"Chamfer", L"Thickness"}) {
        EXPECT_TRUE(isFeatureAttributeName(name)) << narrow(name);
        // Names that can show text, such as Hole Type, are given a number as well and must write
        // it: "Hole Type=1.00".
        EXPECT_EQ(textsOf(*document, sim::hole(L"H").attr(name, {reals({1})})).definition,
                  name + L"=1.00")
            << narrow(name);
    }
    // Kept out of the loop because an angle ignores the display precision: whole degrees and a
    // degree sign, not 1.00.
    EXPECT_EQ(textsOf(*document, sim::hole(L"H").attr(L"Angle", {reals({1})})).definition,
              L"Angle=1\u00B0");
    // Position is the one name whose numbers go to the other text, and a single coordinate is
    // written without a prefix.
    EXPECT_EQ(textsOf(*document, sim::hole(L"H").attr(L"Position", {reals({1})})).positions,
              L"1.00\n");
}

}  // namespace
