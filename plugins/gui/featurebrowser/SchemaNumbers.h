#pragma once

// The numbers under which a host document keeps the schemas the feature browser reads.
const short kInfoSchema = 8;          // qrxsg::SCInfo, the file information
const short kApplicationSchema = 19;  // qrx::SCApplication
const short kFeatureSchema = 22;      // qrxsg::SCFeatures
const short kCompareSchema = 29;      // qrxsg::SCComprae, the results of a model compare

// The kinds of feature record that the browser does not list as they stand: patterns, whose
// counts go to the features they repeat, and records never listed.
const int kPatternKind = 5;
const int kUnlistedKind = 6;
