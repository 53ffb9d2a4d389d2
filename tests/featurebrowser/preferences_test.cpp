#include <gtest/gtest.h>

#include <qrxsg/Value.h>
#include <qrxsgutils/ResourceLoader.h>
#include <sim/host.h>

#include "Featurebrowser.h"

namespace {

using BoolValue = qrxsg::Value<bool, 0>;
using IntValue = qrxsg::Value<int, 1>;

const std::wstring kSection = L"Import";
const std::wstring kKey = L"Read Feature Trees";

class ReadFeatureTrees : public ::testing::Test {
  protected:
    // The list entry's value as a bool value named as the setting; fails the test otherwise.
    static bool entryValue(qrx::Preferences const& list, unsigned index) {
        auto value = std::dynamic_pointer_cast<BoolValue>(list.getValue(index));
        EXPECT_NE(value, nullptr) << "entry " << index << " is not a bool value";
        if (!value)
            return false;
        EXPECT_EQ(value->getType(), 0);
        EXPECT_EQ(value->getName(), kKey);
        return value->get();
    }

    static void expectCheckBox(qrx::Preferences const& list, unsigned index) {
        auto ui = std::dynamic_pointer_cast<qrx::CheckBoxPrefUI>(list.getUI(index));
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(ui->getLabel(),
                  qrxsgutils::ResourceLoader::getString(kFeaturebrowserModule, 144));
        EXPECT_TRUE(ui->isEnabled());
    }

    Featurebrowser plugin;
    std::shared_ptr<sim::PreferenceStore> store = std::make_shared<sim::PreferenceStore>();
};

TEST_F(ReadFeatureTrees, FreshStoreGivesOneEntryThatIsOff) {
    auto list = plugin.loadPreferences(store);
    ASSERT_EQ(list, plugin.preferences);  // the host shares the plug-in's own list
    ASSERT_EQ(list->count(), 1u);
    EXPECT_FALSE(entryValue(*list, 0));
    expectCheckBox(*list, 0);
    EXPECT_FALSE(plugin.readFeatureTrees);
    EXPECT_TRUE(store->writes().empty());
}

TEST_F(ReadFeatureTrees, NoStoreIsOff) {
    plugin.readFeatureTrees = true;
    auto list = plugin.loadPreferences(nullptr);
    ASSERT_EQ(list->count(), 1u);
    EXPECT_FALSE(entryValue(*list, 0));
    EXPECT_FALSE(plugin.readFeatureTrees);
}

TEST_F(ReadFeatureTrees, AnyNonZeroStoredValueIsOnAndIsSavedBackAsOne) {
    store->preset(kSection, kKey, 7);
    auto list = plugin.loadPreferences(store);
    EXPECT_TRUE(plugin.readFeatureTrees);
    EXPECT_TRUE(entryValue(*list, 0));

    plugin.savePreferences(store, list);
    ASSERT_EQ(store->writes().size(), 1u);
    EXPECT_EQ(store->writes()[0].section, kSection);
    EXPECT_EQ(store->writes()[0].key, kKey);
    EXPECT_EQ(store->value(kSection, kKey), 1);
}

TEST_F(ReadFeatureTrees, EachLoadAppendsAnEntryAndTheFirstIsApplied) {
    store->preset(kSection, kKey, 1);
    plugin.loadPreferences(store);
    store->preset(kSection, kKey, 0);
    auto list = plugin.loadPreferences(store);
    ASSERT_EQ(list->count(), 2u);
    EXPECT_TRUE(entryValue(*list, 0));
    EXPECT_FALSE(entryValue(*list, 1));
    EXPECT_FALSE(plugin.readFeatureTrees);  // the last load set the flag ...

    plugin.applyPreferences();
    EXPECT_TRUE(plugin.readFeatureTrees);  // ... applying takes the first entry
}

TEST_F(ReadFeatureTrees, ApplyFollowsAChangeMadeInTheSharedList) {
    auto list = plugin.loadPreferences(store);
    std::dynamic_pointer_cast<BoolValue>(list->getValue(0))->set(true);
    EXPECT_FALSE(plugin.readFeatureTrees);
    plugin.applyPreferences();
    EXPECT_TRUE(plugin.readFeatureTrees);
}

TEST_F(ReadFeatureTrees, EntriesOfAnotherNameOrTypeAreIgnoredBothWays) {
    struct Case {
        const char* what;
        std::shared_ptr<qrxsg::IValue> value;
    };
    const Case cases[] = {
        {"lower case", std::make_shared<BoolValue>(L"read feature trees", true)},
        {"upper case", std::make_shared<BoolValue>(L"READ FEATURE TREES", true)},
        {"trailing blank", std::make_shared<BoolValue>(L"Read Feature Trees ", true)},
        {"shorter name", std::make_shared<BoolValue>(L"Read Feature Tree", true)},
        {"integer value", std::make_shared<IntValue>(L"Read Feature Trees", 1)},
    };
    for (Case const& c : cases) {
        for (bool flag : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (flag ? ", flag on" : ", flag off"));
            Featurebrowser fresh;
            fresh.readFeatureTrees = flag;
            fresh.preferences->add(c.value, nullptr);
            fresh.applyPreferences();
            EXPECT_EQ(fresh.readFeatureTrees, flag);

            auto list = std::make_shared<qrx::Preferences>();
            list->add(c.value, nullptr);
            auto target = std::make_shared<sim::PreferenceStore>();
            fresh.savePreferences(target, list);
            EXPECT_TRUE(target->writes().empty());
            EXPECT_EQ(fresh.readFeatureTrees, flag);
        }
    }
}

TEST_F(ReadFeatureTrees, IgnoredEntriesBeforeTheSettingDoNotHideIt) {
    plugin.preferences->add(std::make_shared<IntValue>(L"Read Feature Trees", 0), nullptr);
    plugin.preferences->add(std::make_shared<BoolValue>(L"Read Feature Trees", true), nullptr);
    plugin.applyPreferences();
    EXPECT_TRUE(plugin.readFeatureTrees);
}

TEST_F(ReadFeatureTrees, SavingTwoMatchingEntriesKeepsTheLast) {
    auto list = std::make_shared<qrx::Preferences>();
    list->add(std::make_shared<BoolValue>(L"Read Feature Trees", true), nullptr);
    list->add(std::make_shared<BoolValue>(L"Read Feature Trees", false), nullptr);
    plugin.readFeatureTrees = true;
    plugin.savePreferences(store, list);
    ASSERT_EQ(store->writes().size(), 2u);
    EXPECT_EQ(store->writes()[0].value, 1);
    EXPECT_EQ(store->value(kSection, kKey), 0);
    EXPECT_TRUE(plugin.readFeatureTrees);  // saving leaves the flag alone
}

TEST_F(ReadFeatureTrees, SavingWithoutStoreOrListOrIntoARefusingStoreIsSilent) {
    auto list = plugin.loadPreferences(store);
    plugin.savePreferences(nullptr, list);
    plugin.savePreferences(store, nullptr);
    EXPECT_TRUE(store->writes().empty());

    store->setWritable(false);
    plugin.savePreferences(store, list);
    EXPECT_EQ(store->writes().size(), 1u);
    EXPECT_EQ(store->value(kSection, kKey), std::nullopt);
    EXPECT_TRUE(sim::messageBoxes().empty());
}

TEST_F(ReadFeatureTrees, DefaultsAreANewListThatIsOff) {
    plugin.readFeatureTrees = true;
    auto defaults = plugin.loadDefaultPreferences();
    ASSERT_NE(defaults, plugin.preferences);
    ASSERT_EQ(defaults->count(), 1u);
    EXPECT_FALSE(entryValue(*defaults, 0));
    expectCheckBox(*defaults, 0);
    EXPECT_EQ(plugin.preferences->count(), 0u);
    EXPECT_TRUE(plugin.readFeatureTrees);
    EXPECT_NE(plugin.loadDefaultPreferences(), defaults);
}

TEST_F(ReadFeatureTrees, TheStoreIsAddressedInEnglishInEveryLanguage) {
    const LANGID languages[] = {1031, 1033, 1034, 1036, 1041, 1042, 1046, 2052};
    for (LANGID writer : languages) {
        for (LANGID reader : languages) {
            SCOPED_TRACE("written under " + std::to_string(writer) + ", read under " +
                         std::to_string(reader));
            auto shared = std::make_shared<sim::PreferenceStore>();
            sim::setUiLanguage(writer);
            Featurebrowser first;
            auto list = first.loadPreferences(shared);
            std::dynamic_pointer_cast<BoolValue>(list->getValue(0))->set(true);
            first.savePreferences(shared, list);
            ASSERT_EQ(shared->writes().size(), 1u);
            EXPECT_EQ(shared->writes()[0].section, kSection);
            EXPECT_EQ(shared->writes()[0].key, kKey);

            sim::setUiLanguage(reader);
            Featurebrowser second;
            auto read = second.loadPreferences(shared);
            EXPECT_TRUE(second.readFeatureTrees);
            EXPECT_TRUE(entryValue(*read, 0));
            expectCheckBox(*read, 0);  // the label follows the reader's language
        }
    }
}

}  // namespace
