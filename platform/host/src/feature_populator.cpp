/*
 * Fills a document's feature schema from the description of its CAD model. populate first honours
 * a scripted exception or status, then checks the model and the schema, loads the packed
 * description once per model, and unpacks it into records that are indexed by component key and by
 * id. Component handles are cached in the model, so paths that name the same component share one.
 * The scripted state and the last error text sit behind one mutex.
 */
#include <qrxexchange/FeaturePopulator.h>

#include <exception>
#include <mutex>
#include <utility>

#include <qrxsg/SCFeatures.h>
#include <sim/import.h>

#include "hps_data.h"
#include "model_description.h"
#include "state.h"
#include <schema_numbers.h>

namespace {

struct PopulatorState {
    std::mutex mutex;
    int forcedStatus = A3D_SUCCESS;
    std::exception_ptr nextError;  // rethrown by the next populate, once
    std::string lastError;
};

PopulatorState& state() {
    static PopulatorState s;
    return s;
}

const qrxplat::ResetHook resetPopulator([] {
    PopulatorState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.forcedStatus = A3D_SUCCESS;
    s.nextError = nullptr;
    s.lastError.clear();
});

// Stores the message and hands the status back, so that populate can fail in one return statement.
// It locks the state's mutex, which is not recursive, so the caller must not hold it.
A3DStatus fail(A3DStatus status, std::string message) {
    PopulatorState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.lastError = std::move(message);
    return status;
}

// The model's one handle of the path's leaf, made with its parents when first named.
HPS::ComponentPath componentPath(HPS::detail::CADModelData& model,
                                 std::vector<qrxplat::PathNode> const& nodes) {
    using HPS::detail::ComponentAccess;
    // The nodes run from the leaf to the root, so the loop goes from the last index down to 0 and
    // each parent is known before its child is looked up. For three nodes it visits 2, 1, 0.
    std::vector<HPS::Component> components(nodes.size());
    HPS::detail::ComponentData const* parent = nullptr;
    for (size_t i = nodes.size(); i-- > 0;) {
        qrxplat::PathNode const& node = nodes[i];
        // The parent is part of the key: equal names under different parents stay separate
        // components, while the same path in a second feature finds the handle made for the first.
        auto it = model.components.find({parent, node.name, node.type});
        if (it == model.components.end()) {
            HPS::Component made(node.name, node.type);
            HPS::detail::ComponentData const* data = ComponentAccess::data(made);
            it = model.components
                     .emplace(HPS::detail::ComponentKey{parent, data->name, data->type}, made)
                     .first;
        }
        components[i] = it->second;
        parent = ComponentAccess::data(it->second);
    }
    return HPS::ComponentPath(std::move(components));
}

}  // namespace

namespace qrxexchange {

FeaturePopulator::FeaturePopulator(HPS::CADModel const& model,
                                   std::shared_ptr<qrx::IDocument> document)
    : model_(model), document_(std::move(document)) {}

FeaturePopulator::~FeaturePopulator() = default;

A3DStatus FeaturePopulator::populate() {
    {
        // The block ends the lock before the calls of fail below, which take the same mutex.
        PopulatorState& s = state();
        std::lock_guard<std::mutex> lock(s.mutex);
        // A pending error goes before a forced status: with both set, the first call throws and
        // the second returns the status.
        if (std::exception_ptr error = std::exchange(s.nextError, nullptr))
            std::rethrow_exception(error);  // the lock goes as it leaves
        s.lastError.clear();
        if (s.forcedStatus != A3D_SUCCESS) {
            s.lastError = "populate failed as scripted";
            return s.forcedStatus;
        }
    }
    if (model_.Empty())
        return fail(A3D_ERROR, "the document has no CAD model");
    // A missing document, a missing schema and a schema of another class under this number all end
    // in null and in the same error.
    auto features = document_ ? std::dynamic_pointer_cast<qrxsg::SCFeatures>(
                                    document_->getSchema(qrxplat::schema::kFeatures))
                              : nullptr;
    if (!features)
        return fail(A3D_ERROR, "the document has no feature schema");

    HPS::detail::CADModelData& model = *HPS::detail::ModelAccess::data(model_);
    // Kept in the model's shared data, so a second populate does not read the file again. A failed
    // read leaves it null, and the next call tries anew.
    if (!model.description) {
        try {
            model.description = std::make_shared<qrxplat::StoredDescription const>(
                qrxplat::readStoredDescription(model.path));
        } catch (qrxplat::DescriptionError const& e) {
            return fail(e.kind() == qrxplat::DescriptionError::kMissing ? A3D_LOAD_FILE_MISSING
                                                                        : A3D_LOAD_INVALID_DATA,
                        e.what());
        }
    }

    // Built aside and then moved in, so that a failure above leaves the schema untouched.
    std::list<qrxsg::ComponentFeatures> components;
    qrxsg::OrderedHashMap<int, std::shared_ptr<qrxsg::FeatureRecord>> byId;
    qrxsg::OrderedHashMap<int, int> kindCounts;
    // Unpacked afresh: the model keeps its description for the next import.
    for (size_t c = 0; c < model.description->components.size(); ++c) {
        qrxsg::ComponentFeatures component;
        // The callback may move out of f, because the unpacker starts each feature from a fresh
        // value.
        component.name =
            qrxplat::unpackFeatures(*model.description, c, [&](qrxplat::DescribedFeature& f) {
                auto record = std::make_shared<qrxsg::FeatureRecord>(std::move(f.record));
                record->paths.reserve(f.paths.size());
                for (auto const& nodes : f.paths)
                    record->paths.push_back(componentPath(model, nodes));
                component.features.emplace(std::move(f.key), record);
                // The component's list and the id index share this one record, so a change made
                // through either shows in both.
                byId.emplace(record->id, record);
                ++kindCounts[record->kind];
            });
        components.push_back(std::move(component));
    }
    // Replaces what an earlier populate stored, so repeated imports do not add up.
    features->components = std::move(components);
    features->featuresById = std::move(byId);
    features->kindCounts = std::move(kindCounts);
    return A3D_SUCCESS;
}

}  // namespace qrxexchange

namespace sim {

void setPopulateStatus(int status) {
    PopulatorState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Stays in force for later calls until it is set back to A3D_SUCCESS or reset, unlike the
    // one-time error below.
    s.forcedStatus = status;
}

void throwOnNextPopulate(std::exception_ptr error) {
    PopulatorState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.nextError = std::move(error);
}

std::string lastPopulateError() {
    PopulatorState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.lastError;
}

}  // namespace sim
