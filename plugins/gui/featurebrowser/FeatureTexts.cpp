/*
 * Decides which feature attributes appear in the definition and position texts, and writes their
 * numbers. The name checks are exact, case-sensitive set lookups. Both number overloads format
 * into a stack buffer and hand the characters to appendWritten, which extends the caller's text
 * and reads the same characters back to tell zero from non-zero. That answer therefore follows the
 * rounded text, not the stored value.
 */
#include "FeatureTexts.h"

#include <charconv>
#include <cmath>
#include <system_error>
#include <unordered_set>

const std::array<std::wstring, 20> featureAttributeNames = {
    L"Hole Type", L"Chamfer Type", L"Fillet Type", L"FilletLength", L"Offset",
    L"Depth",     L"Diameter",     L"Angle",       L"Pitch",        L"Distance",
    L"Radius",    L"Length",       L"Attribute",   L"Offset",       L"Hole Definition",
    L"Shape",     L"RevolveAngle", L"Chamfer",     L"Position",     L"Thickness"};

const std::wstring kAngleAttributeName = L"Angle";
const std::wstring kPositionAttributeName = L"Position";

namespace {

constexpr int kMaxRealPrecision = 1074;
// Sign, the 309 digits of the largest double, the point and the digits after it.
constexpr size_t kRealTextSize = 1 + 309 + 1 + kMaxRealPrecision + 16;

constexpr wchar_t kDegreeSign = L'\u00B0';

void appendAscii(std::wstring& text, const char* first, const char* last) {
    for (const char* c = first; c < last; ++c)
        text += static_cast<wchar_t>(*c);
}

}  // namespace

bool isFeatureAttributeName(std::wstring const& name) {
    // Built from the array on the first call, so no other file's static initialiser may call this
    // earlier. The repeated "Offset" collapses into one entry.
    static const std::unordered_set<std::wstring> names(featureAttributeNames.begin(),
                                                        featureAttributeNames.end());
    return names.count(name) != 0;
}

bool isTextValuedAttributeName(std::wstring const& name) {
    static const std::unordered_set<std::wstring> names = {L"Hole Type",       L"Attribute",
                                                           L"Hole Definition", L"Chamfer Type",
                                                           L"Fillet Type",     L"FilletLength"};
    return names.count(name) != 0;
}

int realPrecision(int displayPrecision) {
    return std::clamp(displayPrecision, 0, kMaxRealPrecision);
}

namespace {

// Appends the written digits (and the degree sign for an angle); the element is zero when its
// written text reads back as zero, so 0.004 written at two digits is zero.
template <typename T>
bool appendWritten(std::wstring& text, const char* first, const char* last, bool angle) {
    appendAscii(text, first, last);
    if (angle)
        text += kDegreeSign;
    // Stays zero when the range is empty, since from_chars then stores nothing. The degree sign is
    // only in the text, never in the parsed range.
    T back = 0;
    std::from_chars(first, last, back);
    return back != 0;
}

}  // namespace

bool appendElementText(std::wstring& text, int value, bool angle) {
    // Enough for the longest int, "-2147483648", at 11 characters; to_chars adds no terminator.
    char buffer[16];
    auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return appendWritten<int>(text, buffer, written.ptr, angle);
}

bool appendElementText(std::wstring& text, double value, int precision, bool angle) {
    if (!std::isfinite(value)) {
        text += std::isnan(value) ? L"nan" : (value < 0 ? L"-inf" : L"inf");
        if (angle)
            text += kDegreeSign;
        return false;
    }
    char buffer[kRealTextSize];
    // Angles ignore the precision: 89.6 becomes "90" and 0.4 becomes "0", which counts as zero.
    auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed,
                                 angle ? 0 : realPrecision(precision));
    // A failed conversion leaves unspecified characters in the buffer, so the range is emptied and
    // the element counts as zero.
    if (written.ec != std::errc())
        written.ptr = buffer;
    return appendWritten<double>(text, buffer, written.ptr, angle);
}
