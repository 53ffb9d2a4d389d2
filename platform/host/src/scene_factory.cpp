#include <mutex>

#include <qrxsg/IFactory.h>
#include <qrxsg/SCSceneRT.h>
#include <qrxsg/SCSceneRes.h>
#include <qrxsg/SCSceneTopo.h>
#include <sim/scene.h>

#include "state.h"
#include <schema_numbers.h>

namespace {

// What the data library's factories made and were asked, for sim.
struct Recorded {
    std::mutex mutex;
    std::vector<std::weak_ptr<qrxsg::IFactory>> factories;
    std::vector<sim::FactoryRequest> requests;
};

Recorded& recorded() {
    static Recorded* r = new Recorded;
    return *r;
}

qrxplat::ResetHook resetRecorded([] {
    Recorded& r = recorded();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.factories.clear();
    r.requests.clear();
});

std::shared_ptr<qrxsg::Schema> makeSchema(short type) {
    switch (type) {
        case qrxplat::schema::kSceneTopo:
            return std::make_shared<qrxsg::SCSceneTopo>();
        case qrxplat::schema::kSceneRes:
            return std::make_shared<qrxsg::SCSceneRes>();
        case qrxplat::schema::kSceneRT:
            return std::make_shared<qrxsg::SCSceneRT>();
        default:
            return nullptr;
    }
}

class SceneDataFactory : public qrxsg::IFactory {
  public:
    explicit SceneDataFactory(std::size_t index) : index_(index) {}

    std::shared_ptr<qrxsg::Schema> create(short type, unsigned size) override {
        std::shared_ptr<qrxsg::Schema> schema = makeSchema(type);
        if (schema)
            schema->resize(size);
        Recorded& r = recorded();
        std::lock_guard<std::mutex> lock(r.mutex);
        r.requests.push_back({index_, type, size, schema});
        return schema;
    }

  private:
    std::size_t index_;
};

}  // namespace

namespace qrxsg {

IFactory::IFactory() = default;
IFactory::~IFactory() = default;

std::shared_ptr<IFactory> createFactory() {
    Recorded& r = recorded();
    std::lock_guard<std::mutex> lock(r.mutex);
    auto factory = std::make_shared<SceneDataFactory>(r.factories.size());
    r.factories.push_back(factory);
    return factory;
}

}  // namespace qrxsg

namespace sim {

std::vector<std::weak_ptr<qrxsg::IFactory>> dataFactories() {
    Recorded& r = recorded();
    std::lock_guard<std::mutex> lock(r.mutex);
    return r.factories;
}

std::vector<FactoryRequest> factoryRequests() {
    Recorded& r = recorded();
    std::lock_guard<std::mutex> lock(r.mutex);
    return r.requests;
}

}  // namespace sim
