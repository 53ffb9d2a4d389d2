#include "Featurebrowser.h"

#include <qrxsgutils/StringUtils.h>

#include "common/ProductRelease.h"

const wchar_t* const kFeaturebrowserModule = L"featurebrowser.dll";

namespace {
const wchar_t* const kGuid = L"{5593F712-5883-4D06-9288-F94F64B2C7D8}";
}

Featurebrowser::Featurebrowser()
    : qrxui::IGUIPlugin(kGuid),
      readFeatureTrees(false),
      is2D(false),
      featuresImported(false),
      paneOpen(false),
      dataModelBuilt(false),
      preferences(std::make_shared<qrx::Preferences>()),
      ribbonBar(nullptr) {
    addReleaseDate(kReleaseDate);
    addVersion(qrxsgutils::StringUtils::convert(kReleaseVersion).c_str());
}

Featurebrowser::~Featurebrowser() {
    preferences.reset();
    document.reset();
}

const wchar_t* Featurebrowser::name() {
    return L"Featurebrowser";
}

int Featurebrowser::type() {
    return 2;
}

bool Featurebrowser::IsEnabled() {
    return true;
}
