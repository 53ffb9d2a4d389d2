/*
 * Checks the factory that qrxgl::createFactory returns: a wrapper around a data factory of its
 * own, to which it hands its requests. The sim library records data factories and requests, so the
 * tests can see which data factory was asked, with what type and size, and what it returned. The
 * exact counts and the index 0 rely on those records being empty when a test starts.
 */
#include <memory>

#include <gtest/gtest.h>

#include <qrxgl/Factory.h>
#include <qrxsg/SCSceneRT.h>
#include <qrxsg/SCSceneRes.h>
#include <qrxsg/SCSceneTopo.h>
#include <sim/scene.h>
#include <schema_numbers.h>

namespace {

TEST(RendererFactory, EachCallWrapsANewDataFactory) {
    std::shared_ptr<qrxsg::IFactory> first = qrxgl::createFactory();
    std::shared_ptr<qrxsg::IFactory> second = qrxgl::createFactory();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);

    auto data = sim::dataFactories();
    ASSERT_EQ(data.size(), 2u);
    ASSERT_FALSE(data[0].expired());
    ASSERT_FALSE(data[1].expired());
    // The renderer's factories are wrappers, not the data factories themselves.
    EXPECT_NE(first, data[0].lock());
    EXPECT_NE(second, data[1].lock());
    // The wrapper is the one owner; the pointers from lock() above were temporaries and are gone
    // by now.
    EXPECT_EQ(data[0].use_count(), 1);

    // Called in reverse order of creation, so the recorded indices 1, 0 tie each wrapper to its
    // own data factory.
    second->create(qrxplat::schema::kSceneRT, 1);
    first->create(qrxplat::schema::kSceneRT, 1);
    auto requests = sim::factoryRequests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].factory, 1u);
    EXPECT_EQ(requests[1].factory, 0u);
}

TEST(RendererFactory, RequestsPassThroughUnchanged) {
    struct Case {
        const char* name;
        short type;
        unsigned size;
    };
    std::shared_ptr<qrxsg::IFactory> factory = qrxgl::createFactory();
    // The sizes catch narrowing: 70000 does not fit in 16 bits, and 4000000000 is above the
    // largest signed 32-bit value, 2147483647.
    for (Case const& c : {Case{"topology", qrxplat::schema::kSceneTopo, 12},
                          Case{"resources", qrxplat::schema::kSceneRes, 0},
                          Case{"runtime scene", qrxplat::schema::kSceneRT, 70000},
                          Case{"number the data library does not make", 7, 3},
                          Case{"negative number", -42, 4000000000u}}) {
        SCOPED_TRACE(c.name);
        std::size_t before = sim::factoryRequests().size();
        std::shared_ptr<qrxsg::Schema> schema = factory->create(c.type, c.size);

        auto requests = sim::factoryRequests();
        ASSERT_EQ(requests.size(), before + 1);
        sim::FactoryRequest const& request = requests.back();
        EXPECT_EQ(request.factory, 0u);
        EXPECT_EQ(request.type, c.type);
        EXPECT_EQ(request.size, c.size);
        // The record holds the result weakly; `schema` keeps it alive here. A null result passes
        // both checks, as lock() then gives null.
        EXPECT_EQ(request.result.lock(), schema);
        EXPECT_EQ(request.result.expired(), schema == nullptr);
        if (schema) {
            EXPECT_EQ(schema->type(), c.type);
        }
    }
}

TEST(RendererFactory, ReleasingTheLastOwnerReleasesTheDataFactory) {
    std::shared_ptr<qrxsg::IFactory> factory = qrxgl::createFactory();
    std::shared_ptr<qrxsg::IFactory> other = factory;
    std::weak_ptr<qrxsg::IFactory> watched = factory;
    std::weak_ptr<qrxsg::IFactory> data = sim::dataFactories().at(0);

    factory.reset();
    EXPECT_FALSE(watched.expired());
    EXPECT_FALSE(data.expired());

    other.reset();
    EXPECT_TRUE(watched.expired());
    EXPECT_TRUE(data.expired());
}

TEST(RendererFactory, ASchemaOutlivesItsFactory) {
    std::shared_ptr<qrxsg::Schema> schema =
        qrxgl::createFactory()->create(qrxplat::schema::kSceneTopo, 3);
    auto topology = std::dynamic_pointer_cast<qrxsg::SCSceneTopo>(schema);
    ASSERT_TRUE(topology);
    // The factory was a temporary, destroyed at the end of the statement that made the schema.
    EXPECT_TRUE(sim::dataFactories().at(0).expired());
    EXPECT_EQ(topology->nodeBoxes.size(), 3u);
}

}  // namespace
