// The preference "Read Feature Trees": its description, its place in the host's settings store
// and its copy in the plug-in object.
#include "Featurebrowser.h"

#include <qrxsg/Value.h>
#include <qrxsgutils/ResourceLoader.h>

namespace {

using qrxsgutils::ResourceLoader;
using BoolValue = qrxsg::Value<bool, 0>;

const unsigned kSectionText = 142;  // "Import"
const unsigned kKeyText = 143;      // "Read Feature Trees"
const unsigned kLabelText = 144;    // "Import Features"
const wchar_t* const kSettingName = L"Read Feature Trees";

// The setting's value in a list entry: a bool value of exactly the setting's name.
BoolValue* settingValue(std::shared_ptr<qrxsg::IValue> const& value) {
    if (!value || value->getType() != 0)
        return nullptr;
    auto* flag = dynamic_cast<BoolValue*>(value.get());
    return flag && flag->getName() == kSettingName ? flag : nullptr;
}

// Appends the setting's entry to the list: the value named by the store key, shown as a check
// box labelled in the user's language.
void addSetting(qrx::Preferences& list, bool on) {
    std::wstring key = ResourceLoader::getEngString(kFeaturebrowserModule, kKeyText);
    std::wstring label = ResourceLoader::getString(kFeaturebrowserModule, kLabelText);
    list.add(std::make_shared<BoolValue>(key.c_str(), on),
             std::make_shared<qrx::CheckBoxPrefUI>(label.c_str(), true));
}

}  // namespace

// The host's calls let no exception out, as the host is not built to take one. The host reads
// the list it is given: defaults whose setting cannot be made are a list without it, as the host
// base gives, rather than none.
std::shared_ptr<qrx::Preferences> Featurebrowser::loadDefaultPreferences() {
    std::shared_ptr<qrx::Preferences> defaults;
    try {
        defaults = std::make_shared<qrx::Preferences>();
        addSetting(*defaults, false);
    } catch (...) {
        try {
            if (!defaults)
                defaults = std::make_shared<qrx::Preferences>();
        } catch (...) {
        }
    }
    return defaults;
}

// A setting that cannot be read is off, as one the store lacks.
std::shared_ptr<qrx::Preferences> Featurebrowser::loadPreferences(
    std::shared_ptr<IPreferenceStore> store) try {
    // The store is addressed in English whatever the user's language.
    std::wstring section = ResourceLoader::getEngString(kFeaturebrowserModule, kSectionText);
    std::wstring key = ResourceLoader::getEngString(kFeaturebrowserModule, kKeyText);
    int value = 0;
    try {
        if (!store || !store->readInt(section.c_str(), key.c_str(), value))
            value = 0;
    } catch (...) {
        // A store that cannot be read is one without the value: the setting is listed, off.
        value = 0;
    }
    readFeatureTrees = value != 0;
    addSetting(*preferences, readFeatureTrees);
    return preferences;
} catch (...) {
    readFeatureTrees = false;
    return preferences;
}

// A save that fails writes nothing more, as a store that cannot write.
void Featurebrowser::savePreferences(std::shared_ptr<IPreferenceStore> store,
                                     std::shared_ptr<qrx::Preferences> list) try {
    if (!store || !list)
        return;
    std::wstring section = ResourceLoader::getEngString(kFeaturebrowserModule, kSectionText);
    std::wstring key = ResourceLoader::getEngString(kFeaturebrowserModule, kKeyText);
    // Every matching entry is written, so the last one's value is what the store keeps.
    for (unsigned i = 0; i < list->count(); ++i) {
        if (BoolValue* flag = settingValue(list->getValue(i))) {
            int value = flag->get() ? 1 : 0;
            store->writeInt(section.c_str(), key.c_str(), &value);
        }
    }
} catch (...) {
}

void Featurebrowser::applyPreferences() {
    for (unsigned i = 0; i < preferences->count(); ++i) {
        if (BoolValue* flag = settingValue(preferences->getValue(i))) {
            readFeatureTrees = flag->get();
            return;
        }
    }
}
