#include <qrx/Preferences.h>

namespace qrxsg {

IValue::~IValue() = default;

template class Value<bool, 0>;
template class Value<int, 1>;

}  // namespace qrxsg

namespace qrx {

IPreferenceUI::~IPreferenceUI() = default;

CheckBoxPrefUI::CheckBoxPrefUI(const wchar_t* label, bool enabled)
    : label_(label ? label : L""), enabled_(enabled) {}

CheckBoxPrefUI::~CheckBoxPrefUI() = default;

Preferences::Preferences() = default;
Preferences::~Preferences() = default;

void Preferences::add(std::shared_ptr<qrxsg::IValue> value, std::shared_ptr<IPreferenceUI> ui) {
    entries_.emplace_back(std::move(value), std::move(ui));
}

unsigned Preferences::count() const {
    return static_cast<unsigned>(entries_.size());
}

std::shared_ptr<qrxsg::IValue> Preferences::getValue(unsigned index) const {
    return index < entries_.size() ? entries_[index].first : nullptr;
}

std::shared_ptr<IPreferenceUI> Preferences::getUI(unsigned index) const {
    return index < entries_.size() ? entries_[index].second : nullptr;
}

}  // namespace qrx

IPreferenceStore::~IPreferenceStore() = default;
