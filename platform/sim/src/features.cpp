/*
 * Builds a document's feature schema from short chained calls. The free functions wrap plain
 * values as feature values, and a Feature gathers one record through setters that return the
 * object itself. FeatureSchema then copies each Feature into a shared record, fills in the id and
 * component name that were left unset, and files it by component and key, by id and in the counts
 * by kind. Storing the schema in a document comes last and shares the builder's object.
 */
#include <sim/features.h>

#include <limits>
#include <utility>

#include <qrx/SCApplication.h>
#include <schema_numbers.h>

namespace sim {

// The alternative is chosen by its index, so no conversion between string types decides which one
// is made.
qrxsg::FeatureValue text(std::wstring value) {
    return qrxsg::FeatureValue(std::in_place_index<qrxsg::kTextValue>, std::move(value));
}

qrxsg::FeatureValue texts(std::vector<std::wstring> elements) {
    int const count = static_cast<int>(elements.size());
    return qrxsg::FeatureList<std::wstring>{count, std::move(elements)};
}

qrxsg::FeatureValue ints(std::vector<int> elements) {
    // The size is taken in a statement of its own: as an argument next to the move it could be
    // read after the vector was emptied.
    int const count = static_cast<int>(elements.size());
    return ints(count, std::move(elements));
}

qrxsg::FeatureValue reals(std::vector<double> elements) {
    int const count = static_cast<int>(elements.size());
    return reals(count, std::move(elements));
}

// The count is stored as given and not checked against the vector, so ints(5, {1, 2}) makes a list
// that states 5 and holds two elements.
qrxsg::FeatureValue ints(int count, std::vector<int> elements) {
    return qrxsg::FeatureList<int>{count, std::move(elements)};
}

qrxsg::FeatureValue reals(int count, std::vector<double> elements) {
    return qrxsg::FeatureList<double>{count, std::move(elements)};
}

Feature::Feature(std::wstring key, int kind) : key_(std::move(key)) {
    record_.kind = kind;
    // Copied from key_, since the parameter has already been moved from.
    record_.name = key_;
    record_.instanceCount = 1;
    record_.unit = L"mm";
    record_.listed = true;
}

Feature& Feature::id(int value) {
    record_.id = value;
    // A flag rather than a special value marks the id as given, so 0 and negative ids can be set
    // too. componentName() does the same, which lets an empty name count as given.
    hasId_ = true;
    return *this;
}

Feature& Feature::name(std::wstring value) {
    record_.name = std::move(value);
    return *this;
}

Feature& Feature::count(int value) {
    record_.instanceCount = value;
    return *this;
}

Feature& Feature::unit(std::wstring value) {
    record_.unit = std::move(value);
    return *this;
}

Feature& Feature::componentName(std::wstring value) {
    record_.componentName = std::move(value);
    hasComponentName_ = true;
    return *this;
}

Feature& Feature::listed(bool value) {
    record_.listed = value;
    return *this;
}

Feature& Feature::attr(std::wstring name, std::vector<qrxsg::FeatureValue> values) {
    // Appends without looking for the name, so a second call with the same name leaves two
    // attributes.
    record_.attributes.push_back({std::move(name), std::move(values)});
    return *this;
}

Feature& Feature::group(qrxsg::FeatureAttributes attributes) {
    record_.attributeGroups.push_back(std::move(attributes));
    return *this;
}

Feature& Feature::master(std::wstring key) {
    return attr(L"PatternMaster", {text(std::move(key))});
}

Feature& Feature::currentBody() {
    return attr(L"PatternMasterType", {text(L"CURRENT_BODY")});
}

// Adds one group with a single attribute: instances({3, 2}) stores Count as a list of 2 elements,
// 3 and 2. A second call adds another group.
Feature& Feature::instances(std::vector<int> counts) {
    return group({{L"Count", {ints(std::move(counts))}}});
}

Feature& Feature::path(std::wstring component) {
    record_.paths.push_back(HPS::ComponentPath({HPS::Component(std::move(component))}));
    return *this;
}

Feature extrude(std::wstring key) {
    return Feature(std::move(key), qrxsg::kExtrude);
}
Feature revolve(std::wstring key) {
    return Feature(std::move(key), qrxsg::kRevolve);
}
Feature hole(std::wstring key) {
    return Feature(std::move(key), qrxsg::kHole);
}
Feature chamfer(std::wstring key) {
    return Feature(std::move(key), qrxsg::kChamfer);
}
Feature fillet(std::wstring key) {
    return Feature(std::move(key), qrxsg::kFillet);
}
Feature pattern(std::wstring key) {
    return Feature(std::move(key), qrxsg::kPattern);
}

FeatureSchema::FeatureSchema() : schema_(std::make_shared<qrxsg::SCFeatures>()) {}

FeatureSchema& FeatureSchema::component(std::wstring name, std::vector<Feature> const& features) {
    qrxsg::ComponentFeatures entry;
    entry.name = std::move(name);
    for (Feature const& feature : features) {
        // Each feature gets a record of its own, so the Feature passed in can be changed or used
        // again without touching the schema.
        auto record = std::make_shared<qrxsg::FeatureRecord>(feature.record());
        if (!feature.hasId())
            record->id = nextId_;
        // Keeps nextId_ above the ids seen so far. With nextId_ at 5, a feature without an id, one
        // with id 9 and another without get 5, 9 and 10. The limit test avoids overflow at the
        // largest int.
        if (record->id >= nextId_ && record->id < std::numeric_limits<int>::max())
            nextId_ = record->id + 1;
        if (!feature.hasComponentName())
            record->componentName = entry.name;
        // The first feature with a key wins. A later one is left out of the id map and the counts
        // as well, though its id has already moved nextId_ on.
        if (!entry.features.emplace(feature.key(), record).second)
            continue;
        // The same record is shared with the component's map, so a change made through record()
        // shows in both.
        schema_->featuresById.emplace(record->id, record);
        ++schema_->kindCounts[record->kind];
    }
    schema_->components.push_back(std::move(entry));
    return *this;
}

// Looks only in the first component of that name: when the key is missing there the answer is
// null, even if a later component has the same name.
std::shared_ptr<qrxsg::FeatureRecord> FeatureSchema::record(std::wstring const& component,
                                                            std::wstring const& key) const {
    for (auto const& entry : schema_->components) {
        if (entry.name != component)
            continue;
        auto found = entry.features.find(key);
        return found == entry.features.end() ? nullptr : found->second;
    }
    return nullptr;
}

void FeatureSchema::storeIn(qrx::IDocument& document) const {
    document.setSchema(qrxplat::schema::kFeatures, schema_);
}

void setDisplayPrecision(qrx::IDocument& document, int precision) {
    auto application = std::dynamic_pointer_cast<qrx::SCApplication>(
        document.getSchema(qrxplat::schema::kApplication));
    // An application schema that is already there is reused, so its other fields survive; one is
    // made only when none of that type is found.
    if (!application) {
        application = std::make_shared<qrx::SCApplication>();
        document.setSchema(qrxplat::schema::kApplication, application);
    }
    application->displayPrecision = precision;
}

}  // namespace sim
