#pragma once

// Feature schemas for tests: a model's components and their feature records in a few lines.
//
//     sim::FeatureSchema model;
//     model.component(L"Body", {sim::hole(L"H1").attr(L"Diameter", {sim::reals({8})}),
//                               sim::pattern(L"P1").master(L"H1").instances({6})});
//     model.storeIn(*document);

#include <memory>
#include <string>
#include <vector>

#include <qrx/IDocument.h>
#include <qrxsg/SCFeatures.h>

#define SIM_API __attribute__((visibility("default")))

namespace sim {

// Attribute values of the four kinds.
SIM_API qrxsg::FeatureValue text(std::wstring value);
SIM_API qrxsg::FeatureValue texts(std::vector<std::wstring> elements);
SIM_API qrxsg::FeatureValue ints(std::vector<int> elements);
SIM_API qrxsg::FeatureValue reals(std::vector<double> elements);
// Lists whose element count is given apart from the elements they hold.
SIM_API qrxsg::FeatureValue ints(int count, std::vector<int> elements);
SIM_API qrxsg::FeatureValue reals(int count, std::vector<double> elements);

// One feature record as a test states it. What it does not state keeps its default: the id
// is the schema's next one, the name is the key, the instance count is 1, the unit "mm", the
// record is listed, and the component name is that of the entry it is added to.
class SIM_API Feature {
  public:
    Feature(std::wstring key, int kind);

    Feature& id(int value);
    Feature& name(std::wstring value);
    Feature& count(int value);
    Feature& unit(std::wstring value);
    Feature& componentName(std::wstring value);
    Feature& listed(bool value);
    // An attribute of the record's own list.
    Feature& attr(std::wstring name, std::vector<qrxsg::FeatureValue> values);
    // A further attribute list of the record.
    Feature& group(qrxsg::FeatureAttributes attributes);
    // Pattern attributes: "PatternMaster" naming one key, "PatternMasterType" CURRENT_BODY,
    // and a group whose "Count" holds the counts.
    Feature& master(std::wstring key);
    Feature& currentBody();
    Feature& instances(std::vector<int> counts);
    // A component path made of one component of that name.
    Feature& path(std::wstring component);

    std::wstring const& key() const { return key_; }
    qrxsg::FeatureRecord const& record() const { return record_; }
    bool hasId() const { return hasId_; }
    bool hasComponentName() const { return hasComponentName_; }

  private:
    std::wstring key_;
    qrxsg::FeatureRecord record_;
    bool hasId_ = false;
    bool hasComponentName_ = false;
};

SIM_API Feature extrude(std::wstring key);
SIM_API Feature revolve(std::wstring key);
SIM_API Feature hole(std::wstring key);
SIM_API Feature chamfer(std::wstring key);
SIM_API Feature fillet(std::wstring key);
SIM_API Feature pattern(std::wstring key);

// A feature schema (22) built component entry by component entry, as an import fills it:
// its components in order, each feature table in the order of its records, `featuresById`
// and `kindCounts` counted from the records.
class SIM_API FeatureSchema {
  public:
    FeatureSchema();

    // Adds a component entry (a name may repeat) with fresh records made from the features.
    // A key already in the entry keeps its first record.
    FeatureSchema& component(std::wstring name, std::vector<Feature> const& features);

    std::shared_ptr<qrxsg::SCFeatures> const& schema() const { return schema_; }
    // The record under `key` in the first component entry of that name; null when none.
    std::shared_ptr<qrxsg::FeatureRecord> record(std::wstring const& component,
                                                 std::wstring const& key) const;
    // Stores the schema in the document as its schema 22.
    void storeIn(qrx::IDocument& document) const;

  private:
    std::shared_ptr<qrxsg::SCFeatures> schema_;
    int nextId_ = 1;
};

// Gives the document an application schema (19) with this display precision, or sets the
// precision of the one it holds.
SIM_API void setDisplayPrecision(qrx::IDocument& document, int precision);

}  // namespace sim
