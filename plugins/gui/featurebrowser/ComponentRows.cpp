#include "ComponentRows.h"

#include <charconv>
#include <cstdint>
#include <utility>

#include "CountArithmetic.h"

namespace {

// Decimal text of a 32-bit signed integer: digits, a leading "-" when negative.
std::wstring decimalText(int value) {
    char buffer[16];
    auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::wstring(buffer, written.ptr);
}

// Reads back a decimal text that decimalText wrote.
int readDecimal(std::wstring const& text) {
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
    auto found = rows_.find(KeyView{definition, typeText});
    if (found == rows_.end()) {
        FeatureRow row;
        // In key order, each after the last.
        row.emplace_hint(row.end(), kRowComponentName, record.componentName);
        row.emplace_hint(row.end(), kRowFeatureCount, decimalText(record.instanceCount));
        row.emplace_hint(row.end(), kRowFeatureDefinition, definition);
        row.emplace_hint(row.end(), kRowFeatureID, decimalText(record.id));
        row.emplace_hint(row.end(), kRowFeatureName, record.name);
        row.emplace_hint(row.end(), kRowFeaturePositions, positions);
        row.emplace_hint(row.end(), kRowFeatureType, typeText);
        row.emplace_hint(row.end(), kRowFeatureUnit, record.unit);
        rows_.emplace(Key{std::move(definition), typeText}, std::move(row));
        return;
    }
    // Like features: the first one's component, type, unit and definition stay.
    FeatureRow& row = found->second;
    std::wstring& count = row[kRowFeatureCount];
    count = decimalText(wrappingAdd(readDecimal(count), record.instanceCount));
    if (!positions.empty())
        row[kRowFeaturePositions] += positions;
    std::wstring& ids = row[kRowFeatureID];
    ids += L',';
    ids += decimalText(record.id);
    std::wstring& names = row[kRowFeatureName];
    names += L',';
    names += record.name;
}

void ComponentRows::appendTo(std::vector<FeatureRow>& rows) const {
    rows.reserve(rows.size() + rows_.size());
    for (auto const& entry : rows_)
        rows.push_back(entry.second);
}
