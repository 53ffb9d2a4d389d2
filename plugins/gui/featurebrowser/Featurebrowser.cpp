#include "Featurebrowser.h"

#include <qrxsgutils/StringUtils.h>

#include "FeatureDataModel.h"
#include "common/ProductRelease.h"

const wchar_t* const kFeaturebrowserModule = L"featurebrowser.dll";
const wchar_t* const kFeaturebrowserGuid = L"{5593F712-5883-4D06-9288-F94F64B2C7D8}";

Featurebrowser::Featurebrowser()
    : qrxui::IGUIPlugin(kFeaturebrowserGuid),
      readFeatureTrees(false),
      is2D(false),
      featuresImported(false),
      paneOpen(false),
      dataModelBuilt(false),
      preferences(std::make_shared<qrx::Preferences>()),
      ribbonBar(nullptr),
      outlookTabCtrl(nullptr) {
    addReleaseDate(kReleaseDate);
    addVersion(qrxsgutils::StringUtils::convert(kReleaseVersion).c_str());
}

// The pane (and its report window) goes before the document it shows: members are destroyed
// in reverse order of declaration.
Featurebrowser::~Featurebrowser() {
    preferences.reset();
    dataModel.reset();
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
