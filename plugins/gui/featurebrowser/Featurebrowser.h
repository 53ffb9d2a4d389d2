#pragma once

#include <memory>
#include <string>

#include <qrx/IDocument.h>
#include <qrx/Preferences.h>
#include <qrxui/IGUIPlugin.h>
#include <sprk_exchange.h>
#include <windows.h>

#include "FeaturePane.h"

class CMFCRibbonBar;
class CMFCRibbonPanel;
class CQOutlookTabCtrl;
class FeatureDataModel;
class QuorvexCategory;

// The feature browser's plug-in object, handed to the host by createPlugin.
class Featurebrowser : public qrxui::IGUIPlugin {
  public:
    Featurebrowser();
    ~Featurebrowser() override;

    const wchar_t* name() override;
    int type() override;
    std::shared_ptr<qrx::Preferences> loadPreferences(
        std::shared_ptr<IPreferenceStore> store) override;
    void savePreferences(std::shared_ptr<IPreferenceStore> store,
                         std::shared_ptr<qrx::Preferences> preferences) override;
    std::shared_ptr<qrx::Preferences> loadDefaultPreferences() override;

    // The Features buttons: first in the "Tools" panel of the category three after the
    // current one, and last in the "Tools" panel of the current category.
    void AddToRibbon(HWND ribbonBar, std::shared_ptr<qrxui::IResourceManager> resources) override;
    // Creates the pane as a hidden, detachable tab of the host's outlook bar.
    void AddToOutlookBar(HWND outlookBar,
                         std::shared_ptr<qrxui::IResourceManager> resources) override;
    void AddToWindow(HWND window, std::shared_ptr<qrxui::IResourceManager> resources) override;
    void GetEngString(UINT id, std::wstring& text) override;
    bool IsEnabled() override;

    // Shows the ribbon's "Tools" category and makes it the active one.
    void showToolsCategory();
    // Index of the last category after the first whose name is the string's text (ignoring
    // case), or -1.
    int findCategoryByName(CMFCRibbonBar& bar, UINT stringId);
    // The category's "Tools" panel, inserted (before the last panel, or at the end) when
    // missing; nothing for a null category.
    void findOrInsertPanel(QuorvexCategory* category, CMFCRibbonPanel*& panel, bool atEnd);

    // Copies "Read Feature Trees" from the plug-in's own preference list into readFeatureTrees.
    void applyPreferences();

    // Whether features may be shown for the document's model file; explains a refusal to the
    // user where the file's format or the preference calls for it.
    bool canShowFeatures();
    // Asks the user to enable the feature import in the host's settings.
    void showNotImportedDialog();
    // Has the host's importer (re)fill the document's feature schema; 0 on success.
    A3DStatus importFeatures();
    // Developer mode: imports, times and reports the document's features as CSV.
    void runFeatureAutomation();

    // The Features command and the host's hints (FeaturebrowserCommand.cpp,
    // FeaturebrowserHints.cpp).
    void OnCommand(HWND window, UINT id, std::shared_ptr<qrx::IApplication> application) override;
    void OnUpdateCommand(HWND window, UINT id, qrxui::CommandState* state) override;
    void ClosePane(std::shared_ptr<qrx::IApplication> application) override;
    void OnUpdate(qrx::IHint* hint) override;
    // Opens the Features pane, or closes it when the command opened it.
    void togglePane();
    // Whether a component of the document's feature schema has a feature.
    bool hasAnyFeatures();
    // Hides the Features tab of the outlook bar and the pane; always true.
    bool hideFeaturesTab();
    // Tells the host's command registry that the command was used.
    void recordCommandUse(UINT id, std::shared_ptr<qrx::IApplication> application);
    // Where the opened pane floats: at the right of the screen, level with the outlook bar's
    // tab control, the report window's size and 30 pixels taller.
    static CRect floatRect(int screenWidth, RECT const& tabControl, RECT const& reportWindow);
    // The tab control's and the report window's screen rectangles; all zero without a window.
    RECT tabControlRect() const;
    RECT reportRect();

    // The object's state, shared with the plug-in's pane and window code.
    bool readFeatureTrees;  // copy of the preference "Read Feature Trees"
    bool is2D;              // the open model file is a 2D drawing
    bool featuresImported;  // the feature import of the current document succeeded
    bool paneOpen;          // toggle state of the Features command
    bool dataModelBuilt;    // the data model of the current document is built
    std::shared_ptr<qrx::IDocument> document;       // the document worked on, shared with the host
    std::shared_ptr<qrx::Preferences> preferences;  // the plug-in's own preference list
    HWND ribbonBar;                    // the host's ribbon bar, once AddToRibbon has seen it
    CQOutlookTabCtrl* outlookTabCtrl;  // the outlook bar's tab control; not owned
    FeaturePane pane;                  // the "Features" pane
    std::shared_ptr<FeatureDataModel> dataModel;  // shared with the report window
};

// The library's file name, under which its resources are found.
extern const wchar_t* const kFeaturebrowserModule;
// The plug-in's GUID, also its pane's and report window's.
extern const wchar_t* const kFeaturebrowserGuid;
