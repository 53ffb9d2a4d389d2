#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include <qrxsg/SCFeatures.h>

// The pieces of the feature definition and position texts: which attributes show, and how
// one number is written.

// The names of the attributes that the texts show ("Offset" stands in it twice).
extern const std::array<std::wstring, 20> featureAttributeNames;

// Membership in `featureAttributeNames`, compared exactly.
bool isFeatureAttributeName(std::wstring const& name);
// The names whose text values are shown.
bool isTextValuedAttributeName(std::wstring const& name);
// Its numbers are whole degrees with the degree sign.
extern const std::wstring kAngleAttributeName;
// Its real lists make position lines.
extern const std::wstring kPositionAttributeName;

// The number of digits after the decimal point of reals for a display precision. A negative
// precision writes none; beyond 1074 digits every double has only zeros, so the digits stop
// there, which keeps a text bounded whatever precision the host holds.
int realPrecision(int displayPrecision);

// Append the text of one list element and answer whether it reads back as a non-zero number.
// An angle is written with no digits after the point and the degree sign. A real that is not
// finite is written "inf", "-inf" or "nan" and counts as zero.
bool appendElementText(std::wstring& text, int value, bool angle);
bool appendElementText(std::wstring& text, double value, int precision, bool angle);

// The elements of a list value that count: as many as its element count says, never more than
// it holds.
template <typename T>
size_t listLength(qrxsg::FeatureList<T> const& list) {
    return std::min(static_cast<size_t>(std::max(list.count, 0)), list.elements.size());
}
