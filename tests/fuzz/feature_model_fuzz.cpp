// Turns its input into a feature schema (kinds, attribute names and values of every kind,
// pattern masters that form chains and cycles) and runs the pattern step and the feature data
// model on it. Besides the sanitizers, it checks what every row must hold.

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include <qrx/SCApplication.h>
#include <qrxsg/SCFeatures.h>
#include <sim/sim.h>

#include "FeatureDataModel.h"
#include "FeatureTexts.h"
#include "PatternCounts.h"
#include <schema_numbers.h>

namespace {

// Drawn far more often than chance would give, since the pattern step needs these names to find a
// master.
const std::vector<std::wstring> kPatternNames = {L"PatternMaster", L"PatternMasterType",
                                                 L"Pattern_Type", L"Count"};
// Near misses and unknown names: "depth" and "Depth " differ from "Depth" only in case or a
// trailing space, and one name is empty.
const std::vector<std::wstring> kOtherNames = {L"depth", L"Depth ", L"Taper", L"", L"Offset"};

// Aborts instead of using assert, so the checks also work in builds with NDEBUG, and the fuzzer
// records the input as a crash.
void require(bool condition) {
    if (!condition)
        std::abort();
}

// Makes all parts of the schema from one byte source. The order of the draws gives the bytes their
// meaning: adding or moving a draw changes what saved inputs produce. Once the bytes run out,
// range draws return their minimum, so lengths and counts become 0 and generation ends.
class Maker {
  public:
    explicit Maker(FuzzedDataProvider& in) : in_(in) {}

    wchar_t character() {
        // Holds separators that occur in row texts, such as comma, equals, semicolon and newline,
        // plus a full-width letter and two lone surrogates. Next to each other, D801 and DC00
        // encode U+10400, the character that case 0 makes directly where wchar_t has 32 bits.
        static const wchar_t palette[] = {L'a',      L'B',      L'0',      L',',     L' ',
                                          L'=',      L';',      L'\n',     L'-',     L'.',
                                          L'\u00B0', L'\uFF21', L'\xD801', L'\xDC00'};
        switch (in_.ConsumeIntegralInRange(0, 7)) {
            case 0:
                return static_cast<wchar_t>(0x10400);
            case 1:
                return static_cast<wchar_t>(in_.ConsumeIntegral<uint32_t>());
            default:
                return palette[in_.ConsumeIntegralInRange<size_t>(0, std::size(palette) - 1)];
        }
    }

    std::wstring text(size_t longest = 6) {
        std::wstring t;
        size_t const n = in_.ConsumeIntegralInRange<size_t>(0, longest);
        for (size_t i = 0; i < n; ++i)
            t += character();
        return t;
    }

    // Keys come from a small pool so that masters find records.
    std::wstring key() {
        // One key in sixteen is free text; the others are K0 to K11. With up to 24 records in a
        // component, keys also repeat.
        if (in_.ConsumeIntegralInRange(0, 15) == 0)
            return text();
        return L"K" + std::to_wstring(in_.ConsumeIntegralInRange(0, 11));
    }

    int integer() {
        // Half the draws are small numbers around zero; the limits are there to provoke overflow
        // when instance counts are multiplied or added.
        switch (in_.ConsumeIntegralInRange(0, 7)) {
            case 0:
                return INT_MIN;
            case 1:
                return INT_MAX;
            case 2:
                return 0;
            case 3:
                return in_.ConsumeIntegral<int>();
            default:
                return in_.ConsumeIntegralInRange(-3, 9);
        }
    }

    double real() {
        switch (in_.ConsumeIntegralInRange(0, 11)) {
            case 0:
                return std::numeric_limits<double>::quiet_NaN();
            case 1:
                return std::numeric_limits<double>::infinity();
            case 2:
                return -std::numeric_limits<double>::infinity();
            case 3:
                return std::numeric_limits<double>::max();
            case 4:
                return std::numeric_limits<double>::denorm_min();
            case 5:
                return 0.0;
            case 6:
                // Rounds to zero at two decimals but keeps its sign in printf-style output, which
                // tests how a negative zero is written.
                return -0.001;
            case 7:
                return in_.ConsumeFloatingPoint<double>();
            default:
                return in_.ConsumeFloatingPointInRange(-1000.0, 1000.0);
        }
    }

    // An element count that mostly matches the elements.
    template <typename T>
    qrxsg::FeatureList<T> list(std::vector<T> elements) {
        // One list in six gets a count that may not match: with 3 elements it lies between -2 and
        // 5. Readers must therefore cope with negative counts and with counts beyond the elements.
        int count = static_cast<int>(elements.size());
        if (in_.ConsumeIntegralInRange(0, 5) == 0)
            count = in_.ConsumeIntegralInRange(-2, count + 2);
        return {count, std::move(elements)};
    }

    // Gives the pattern attributes values with meaning, so that generated records often get past
    // the first checks. A master text is a pool key and can thus name another record, or the
    // record itself, which is how chains and cycles arise.
    std::wstring textFor(std::wstring const& name) {
        if (name == L"PatternMaster")
            return key();
        if (name == L"PatternMasterType")
            return in_.ConsumeBool() ? L"CURRENT_BODY" : text();
        if (name == L"Pattern_Type")
            return in_.ConsumeBool() ? L"InstanceInformation" : L"Linear";
        return text();
    }

    // The type is chosen without regard to the name, so a pattern name may well hold numbers, and
    // a count may hold text.
    qrxsg::FeatureValue value(std::wstring const& name) {
        size_t const n = in_.ConsumeIntegralInRange<size_t>(0, 4);
        switch (in_.ConsumeIntegralInRange(0, 3)) {
            case 0:
                // The index selects the text alternative explicitly, instead of leaving the choice
                // to conversion.
                return qrxsg::FeatureValue(std::in_place_index<qrxsg::kTextValue>, textFor(name));
            case 1: {
                std::vector<std::wstring> elements;
                for (size_t i = 0; i < n; ++i)
                    elements.push_back(textFor(name));
                return list(std::move(elements));
            }
            case 2: {
                std::vector<int> elements;
                for (size_t i = 0; i < n; ++i)
                    elements.push_back(integer());
                return list(std::move(elements));
            }
            default: {
                std::vector<double> elements;
                for (size_t i = 0; i < n; ++i)
                    elements.push_back(real());
                return list(std::move(elements));
            }
        }
    }

    std::wstring attributeName() {
        // Two in six are pattern names, one in six an odd name, and half come from the known
        // attribute names.
        switch (in_.ConsumeIntegralInRange(0, 5)) {
            case 0:
            case 1:
                return kPatternNames[in_.ConsumeIntegralInRange<size_t>(0,
                                                                        kPatternNames.size() - 1)];
            case 2:
                return kOtherNames[in_.ConsumeIntegralInRange<size_t>(0, kOtherNames.size() - 1)];
            default:
                return featureAttributeNames[in_.ConsumeIntegralInRange<size_t>(
                    0, featureAttributeNames.size() - 1)];
        }
    }

    qrxsg::FeatureAttributes attributes() {
        qrxsg::FeatureAttributes list;
        size_t const n = in_.ConsumeIntegralInRange<size_t>(0, 5);
        for (size_t i = 0; i < n; ++i) {
            // The name is drawn first because the text values depend on it. Names may repeat
            // within a list, and an attribute may have no values at all.
            qrxsg::FeatureAttribute attribute{attributeName(), {}};
            size_t const values = in_.ConsumeIntegralInRange<size_t>(0, 3);
            for (size_t v = 0; v < values; ++v)
                attribute.values.push_back(value(attribute.name));
            list.push_back(std::move(attribute));
        }
        return list;
    }

    int kind() {
        // Three in ten are patterns for certain, to keep the pattern step busy. The rest include
        // -1 and arbitrary integers, so unknown kinds occur too.
        switch (in_.ConsumeIntegralInRange(0, 9)) {
            case 0:
                return in_.ConsumeIntegral<int>();
            case 1:
            case 2:
            case 3:
                return qrxsg::kPattern;
            default:
                return in_.ConsumeIntegralInRange(-1, 7);
        }
    }

    std::shared_ptr<qrxsg::FeatureRecord> record(std::wstring const& component) {
        auto r = std::make_shared<qrxsg::FeatureRecord>();
        // Ids are not unique: the same small numbers come up again in other records and
        // components.
        r->id = integer();
        r->kind = kind();
        r->name = text();
        r->instanceCount = integer();
        r->componentName = component;
        r->unit = in_.ConsumeBool() ? L"mm" : text(2);
        r->attributes = attributes();
        size_t const groups = in_.ConsumeIntegralInRange<size_t>(0, 3);
        for (size_t g = 0; g < groups; ++g)
            r->attributeGroups.push_back(attributes());
        size_t const paths = in_.ConsumeIntegralInRange<size_t>(0, 2);
        for (size_t p = 0; p < paths; ++p)
            r->paths.push_back(HPS::ComponentPath({HPS::Component(text(3))}));
        // One record in eight is not listed.
        r->listed = in_.ConsumeIntegralInRange(0, 7) != 0;
        return r;
    }

  private:
    // Only a reference, so the provider must outlive the maker and is shared with the code that
    // draws from it directly.
    FuzzedDataProvider& in_;
};

// Mostly 0 to 6 decimals, with -1 and arbitrary integers now and then, so that formatting also
// meets useless precisions.
int precision(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 15)) {
        case 0:
            return in.ConsumeIntegral<int>();
        case 1:
            return -1;
        default:
            return in.ConsumeIntegralInRange(0, 6);
    }
}

void checkRow(FeatureRow const& row) {
    // Eight entries here and each of the eight keys present below together mean that a row has no
    // other keys.
    require(row.size() == 8);
    for (std::wstring const& key :
         {kRowComponentName, kRowFeatureType, kRowFeatureName, kRowFeatureCount, kRowFeatureUnit,
          kRowFeatureDefinition, kRowFeaturePositions, kRowFeatureID})
        require(row.count(key) == 1);
    // Holds even for a record without any usable attribute.
    require(!row.at(kRowFeatureDefinition).empty());
    // Each position ends with a newline, so text that stops without one has been cut off or joined
    // wrongly.
    std::wstring const& positions = row.at(kRowFeaturePositions);
    require(positions.empty() || positions.back() == L'\n');
    std::wstring const& count = row.at(kRowFeatureCount);
    // Eleven characters is the longest a 32-bit integer can be: -2147483648. Anything longer means
    // that the count was not written as an int.
    require(!count.empty() && count.size() <= 11);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    Maker make(in);

    auto document = sim::makeDocument();
    auto application = std::make_shared<qrx::SCApplication>();
    application->displayPrecision = precision(in);
    // One run in sixteen has no application schema, so the model must also work without a display
    // precision to read.
    if (in.ConsumeIntegralInRange(0, 15) != 0)
        document->setSchema(qrxplat::schema::kApplication, application);
    // Three runs in four use 0 or 1, the codes that real files give; the others try any integer.
    int const infoCode = in.ConsumeIntegralInRange(0, 3) == 0 ? in.ConsumeIntegral<int>()
                                                              : in.ConsumeIntegralInRange(0, 1);

    auto features = std::make_shared<qrxsg::SCFeatures>();
    size_t const components = in.ConsumeIntegralInRange<size_t>(0, 3);
    // Stops when the input is used up, as further components would only repeat the minimum values.
    for (size_t c = 0; c < components && in.remaining_bytes() > 0; ++c) {
        qrxsg::ComponentFeatures entry;
        // Half the components are called "Body", so several may share a name and be asked for
        // together by getComponentRows.
        entry.name = in.ConsumeBool() ? L"Body" : make.text(3);
        size_t const records = in.ConsumeIntegralInRange<size_t>(0, 24);
        for (size_t r = 0; r < records && in.remaining_bytes() > 0; ++r) {
            std::wstring key = make.key();
            auto record = make.record(entry.name);
            // Now and then one record under two keys, or a record missing.
            if (in.ConsumeIntegralInRange(0, 15) == 0 && !entry.features.empty())
                record = entry.features.begin()->second;
            if (in.ConsumeIntegralInRange(0, 31) == 0)
                record = nullptr;
            // Only real records enter the id map and the kind counts, but a null one is still
            // stored in the component below, so readers must check for it. A record reused under a
            // second key raises its kind's count again.
            if (record) {
                features->featuresById.emplace(record->id, record);
                ++features->kindCounts[record->kind];
            }
            entry.features.emplace(key, record);
        }
        features->components.push_back(std::move(entry));
    }
    document->setSchema(qrxplat::schema::kFeatures, features);

    // Schemas with patterns always go through the step, those without in about half the runs, to
    // show that it copes with having nothing to do. It comes before populate because the rows are
    // built from the counts it sets. Cyclic masters must not keep it from returning.
    if (hasPatterns(features) || in.ConsumeBool())
        applyPatternCounts(infoCode, features);

    FeatureDataModel model(document);
    model.populate();
    for (auto const& entry : features->components) {
        // A new vector for each component, because the order checked below holds within one
        // component only. The comparison is by UTF-16 units: U+10400 begins with D801 and so sorts
        // before the full-width letter FF21, although its code point is higher.
        std::vector<FeatureRow> rows;
        model.getComponentRows(entry.name, rows);
        for (FeatureRow const& row : rows)
            checkRow(row);
        // The rows come in ascending order of their definitions.
        for (size_t i = 1; i < rows.size(); ++i)
            require(utf16Compare(rows[i - 1].at(kRowFeatureDefinition),
                                 rows[i].at(kRowFeatureDefinition)) <= 0);
    }
    return 0;
}
