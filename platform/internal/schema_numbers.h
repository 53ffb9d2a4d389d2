#pragma once

// The numbers under which a host document keeps its schemas. The host's headers carry no such
// constants; the stand-ins and the tests name the numbers here.
namespace qrxplat::schema {

constexpr short kInfo = 8;          // qrxsg::SCInfo
constexpr short kApplication = 19;  // qrx::SCApplication
constexpr short kFeatures = 22;     // qrxsg::SCFeatures
constexpr short kCompare = 29;      // qrxsg::SCComprae
constexpr short kSceneTopo = 40;    // qrxsg::SCSceneTopo
constexpr short kSceneRes = 41;     // qrxsg::SCSceneRes
constexpr short kSceneRT = 42;      // qrxsg::SCSceneRT

}  // namespace qrxplat::schema
