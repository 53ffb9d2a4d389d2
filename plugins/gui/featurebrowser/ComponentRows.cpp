/*
 * Merges like features of one component into rows and copies the rows out as key-to-text maps. The
 * first feature with a given definition and type creates a row; later ones add to its count and
 * extend its lists. Counts are stored as text, so each merge parses the old count, adds and
 * formats it again.
 */
#include "ComponentRows.h"

#include <charconv>
#include <cstdint>
#include <utility>

#include "CountArithmetic.h"

namespace {

// Decimal text of a 32-bit signed integer: digits, a leading "-" when negative.
std::wstring decimalText(int value) {
    // Sixteen characters are enough: the longest value, -2147483648, takes eleven. to_chars writes
    // no terminating null, so the end comes from its result.
    char buffer[16];
    auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::wstring(buffer, written.ptr);
}

// Reads back a decimal text that decimalText wrote.
int readDecimal(std::wstring const& text) {
    // Unsigned, because the magnitude of -2147483648 does not fit an int. Negating it as unsigned
    // wraps without undefined behaviour.
    uint32_t magnitude = 0;
    size_t i = 0;
    bool const negative = !text.empty() && text[0] == L'-';
    if (negative)
        i = 1;
    for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i)
        magnitude = magnitude * 10u + static_cast<uint32_t>(text[i] - L'0');
    return static_cast<int>(negative ? 0u - magnitude : magnitude);
}

}  // namespace

void ComponentRows::add(qrxsg::FeatureRecord const& record, std::wstring const& typeText,
                        std::wstring definition, std::wstring const& positions) {
    // The lookup uses references, so merging into an existing row copies no key. The definition is
    // moved only afterwards, when a new row needs it.
    auto found = rows_.find(KeyView{definition, typeText});
    if (found == rows_.end()) {
        rows_.emplace(Key{std::move(definition), typeText},
                      Texts{record.componentName, record.name, decimalText(record.instanceCount),
                            record.unit, positions, decimalText(record.id)});
        return;
    }
    // Like features: the first one's component, type, unit and definition stay.
    Texts& row = found->second;
    // A row with count "2" and ids "7" that takes in a feature of count 3 and id 9 ends with "5"
    // and "7,9".
    row.count = decimalText(wrappingAdd(readDecimal(row.count), record.instanceCount));
    // No separator is added: the position text from FeatureDataModel already ends each line with a
    // line feed.
    row.positions += positions;
    row.ids += L',';
    row.ids += decimalText(record.id);
    row.name += L',';
    row.name += record.name;
}

void ComponentRows::appendTo(std::vector<FeatureRow>& rows) const {
    rows.reserve(rows.size() + rows_.size());
    for (auto const& [key, texts] : rows_) {
        FeatureRow row;
        // In key order, each after the last.
        row.emplace_hint(row.end(), kRowComponentName, texts.componentName);
        row.emplace_hint(row.end(), kRowFeatureCount, texts.count);
        row.emplace_hint(row.end(), kRowFeatureDefinition, key.definition);
        row.emplace_hint(row.end(), kRowFeatureID, texts.ids);
        row.emplace_hint(row.end(), kRowFeatureName, texts.name);
        row.emplace_hint(row.end(), kRowFeaturePositions, texts.positions);
        row.emplace_hint(row.end(), kRowFeatureType, key.type);
        row.emplace_hint(row.end(), kRowFeatureUnit, texts.unit);
        rows.push_back(std::move(row));
    }
}
