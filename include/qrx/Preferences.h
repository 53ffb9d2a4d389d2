#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <qrx/Api.h>
#include <qrxsg/Value.h>

namespace qrx {

// How the host's settings dialog shows one preference value.
class QRX_HOST_API IPreferenceUI {
  public:
    virtual ~IPreferenceUI();

  protected:
    IPreferenceUI() = default;
    IPreferenceUI(IPreferenceUI const&) = default;
    IPreferenceUI& operator=(IPreferenceUI const&) = default;
};

// A check box with a label; `enabled` tells whether the user may change it.
class QRX_HOST_API CheckBoxPrefUI : public IPreferenceUI {
  public:
    CheckBoxPrefUI(const wchar_t* label, bool enabled);
    ~CheckBoxPrefUI() override;

    std::wstring const& getLabel() const { return label_; }
    bool isEnabled() const { return enabled_; }

  private:
    std::wstring label_;
    bool enabled_;
};

// The host's ordered list of preference values, each with an optional description.
class QRX_HOST_API Preferences {
  public:
    Preferences();
    ~Preferences();

    void add(std::shared_ptr<qrxsg::IValue> value, std::shared_ptr<IPreferenceUI> ui);
    unsigned count() const;
    // Empty for an index past the end.
    std::shared_ptr<qrxsg::IValue> getValue(unsigned index) const;
    std::shared_ptr<IPreferenceUI> getUI(unsigned index) const;

  private:
    std::vector<std::pair<std::shared_ptr<qrxsg::IValue>, std::shared_ptr<IPreferenceUI>>> entries_;
};

}  // namespace qrx

// The host's settings store: integers by section and key.
class QRX_HOST_API IPreferenceStore {
  public:
    virtual ~IPreferenceStore();
    // False when no value is stored under the section and key.
    virtual bool readInt(const wchar_t* section, const wchar_t* key, int& value) = 0;
    virtual bool writeInt(const wchar_t* section, const wchar_t* key, const int* value) = 0;

  protected:
    IPreferenceStore() = default;
    IPreferenceStore(IPreferenceStore const&) = default;
    IPreferenceStore& operator=(IPreferenceStore const&) = default;
};
