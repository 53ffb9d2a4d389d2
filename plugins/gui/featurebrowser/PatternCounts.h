#pragma once

#include <memory>

#include <qrxsg/SCFeatures.h>

// The pattern step: raises the instance counts of the features that patterns repeat.

// True when the schema counts any pattern features.
bool hasPatterns(std::shared_ptr<qrxsg::SCFeatures> const& features);

// Runs the step over every component of the schema, in place.
void applyPatternCounts(int infoCode, std::shared_ptr<qrxsg::SCFeatures> const& features);
