#pragma once

#include <map>
#include <string>

// One row of the feature data model: key text to value text, holding exactly the eight keys
// below. "FeatureID" and "FeatureName" list the merged features separated by ","; every line
// of "FeaturePositions" ends with a line feed.
using FeatureRow = std::map<std::wstring, std::wstring>;

inline const std::wstring kRowComponentName = L"ComponentName";
inline const std::wstring kRowFeatureType = L"FeatureType";
inline const std::wstring kRowFeatureName = L"FeatureName";
inline const std::wstring kRowFeatureCount = L"FeatureCount";
inline const std::wstring kRowFeatureUnit = L"FeatureUnit";
inline const std::wstring kRowFeatureDefinition = L"FeatureDefinition";
inline const std::wstring kRowFeaturePositions = L"FeaturePositions";
inline const std::wstring kRowFeatureID = L"FeatureID";

// The row's value of the key; a row lacks none of its keys, but a missing one reads empty.
inline std::wstring const& rowValue(FeatureRow const& row, std::wstring const& key) {
    static const std::wstring none;
    auto it = row.find(key);
    return it == row.end() ? none : it->second;
}
