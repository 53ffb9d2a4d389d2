#pragma once

#include <string>
#include <vector>

#include <qrx/Api.h>
#include <qrx/IApplication.h>
#include <qrxsg/Schema.h>

namespace qrx {

// The application's state record, as far as plug-ins write it.
struct AppState {
    struct PluginEntry {
        std::wstring guid;
        int value;
    };
    std::vector<PluginEntry> pluginEntries;
    bool readFeatureTrees = false;
    int settingsRequest = 0;
};

// Schema 19: the host application as a document sees it.
class QRX_HOST_API SCApplication : public qrxsg::Schema {
  public:
    SCApplication();
    ~SCApplication() override;
    short type() const override;

    IApplication* application = nullptr;  // not owned
    AppState* appState = nullptr;         // not owned
    unsigned char appMode = 0;            // 1 disables commands that need a model view
    int displayPrecision = 2;             // digits after the decimal point of shown reals
};

}  // namespace qrx
