#pragma once

#include <list>
#include <memory>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include <hps.h>
#include <qrx/Api.h>
#include <qrxsg/OrderedHashMap.h>
#include <qrxsg/Schema.h>

namespace qrxsg {

// A list value: its element count and its elements.
template <typename T>
struct FeatureList {
    int count = 0;
    std::vector<T> elements;
};

// One attribute value; the variant's index is its kind: 0 text, 1 text list, 2 integer list,
// 3 real list.
using FeatureValue =
    std::variant<std::wstring, FeatureList<std::wstring>, FeatureList<int>, FeatureList<double>>;

enum FeatureValueKind { kTextValue = 0, kTextListValue = 1, kIntListValue = 2, kRealListValue = 3 };

struct FeatureAttribute {
    std::wstring name;
    std::vector<FeatureValue> values;
};

using FeatureAttributes = std::vector<FeatureAttribute>;

// Feature kinds.
enum FeatureKind {
    kExtrude = 0,
    kRevolve = 1,
    kHole = 2,
    kChamfer = 3,
    kFillet = 4,
    kPattern = 5,
    kUnlisted = 6
};

struct FeatureRecord {
    int id = 0;
    int kind = 0;
    std::wstring name;
    int instanceCount = 0;
    std::wstring componentName;
    std::wstring unit;
    FeatureAttributes attributes;
    std::vector<FeatureAttributes> attributeGroups;
    std::vector<HPS::ComponentPath> paths;
    bool listed = false;
    std::vector<int> relatedIds;
};

struct ComponentFeatures {
    std::wstring name;
    // Feature key to record.
    OrderedHashMap<std::wstring, std::shared_ptr<FeatureRecord>> features;
};

// Schema 22: the model's imported feature trees.
class QRX_HOST_API SCFeatures : public Schema {
  public:
    SCFeatures();
    ~SCFeatures() override;
    short type() const override;
    void resize(unsigned size) override;
    // Empties the feature data.
    virtual void cleanup();

    OrderedHashMap<int, int> kindCounts;
    OrderedHashMap<int, std::shared_ptr<FeatureRecord>> featuresById;
    std::list<ComponentFeatures> components;
    std::set<int> highlightedIds;
    bool browserHighlight = false;
};

}  // namespace qrxsg
