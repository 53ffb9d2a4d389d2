/*
 * Opens the featurebrowser library by its path and checks both entry points: creation must store
 * an object with the expected identity and GUI interface, and destruction must null the caller's
 * pointer and accept null.
 */
#include <gtest/gtest.h>

#include <qrxui/IGUIPlugin.h>
#include <sim/plugin_library.h>

namespace {

class FeaturebrowserEntry : public ::testing::Test {
  protected:
    sim::PluginLibrary library{sim::programDirectory() + "/featurebrowser.so"};
};

TEST_F(FeaturebrowserEntry, CreateStoresAnObjectWithTheIdentity) {
    ASSERT_TRUE(library.loaded()) << library.error();
    qrx::IPlugin* plugin = nullptr;
    EXPECT_EQ(library.createPlugin(&plugin), 0);
    ASSERT_NE(plugin, nullptr);

    EXPECT_STREQ(plugin->name(), L"Featurebrowser");
    EXPECT_EQ(plugin->name(), plugin->name());
    EXPECT_EQ(plugin->type(), 2);
    EXPECT_EQ(plugin->id().toString(), L"{5593F712-5883-4D06-9288-F94F64B2C7D8}");
    std::wstring version;
    plugin->version(version);
    EXPECT_EQ(version, L"6.5.0.479");
    EXPECT_EQ(sim::releaseDate(*plugin), L"May 20 2025");

    auto* gui = dynamic_cast<qrxui::IGUIPlugin*>(plugin);
    ASSERT_NE(gui, nullptr);
    EXPECT_TRUE(gui->IsEnabled());
    // Any non-null value serves, as the test only compares the handle given to setParent with the
    // one returned.
    HINSTANCE module = reinterpret_cast<HINSTANCE>(0x1234);
    plugin->setParent(module);
    EXPECT_EQ(gui->GetModuleHandleW(), module);

    // gui points into the same object and must not be used after this.
    EXPECT_EQ(library.destroyPlugin(&plugin), 0);
    EXPECT_EQ(plugin, nullptr);
}

TEST_F(FeaturebrowserEntry, DestroyOnNullChangesNothing) {
    ASSERT_TRUE(library.loaded()) << library.error();
    qrx::IPlugin* plugin = nullptr;
    EXPECT_EQ(library.destroyPlugin(&plugin), 0);
    EXPECT_EQ(plugin, nullptr);
    EXPECT_EQ(library.destroyPlugin(nullptr), 0);
}

}  // namespace
