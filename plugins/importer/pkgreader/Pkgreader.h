#pragma once

#include <memory>

#include <qrx/IDocument.h>
#include <qrx/Preferences.h>
#include <qrximp/IImporter.h>

// The importer of OneSpace Designer packages and their companion files, handed to the host
// by createPlugin. It claims the files; the host's CAD importer document reads them.
class Pkgreader : public qrximp::IImporter {
  public:
    Pkgreader();
    ~Pkgreader() override;

    const wchar_t* name() override;
    int type() override;
    std::shared_ptr<qrx::Preferences> loadPreferences(
        std::shared_ptr<IPreferenceStore> store) override;
    void savePreferences(std::shared_ptr<IPreferenceStore> store,
                         std::shared_ptr<qrx::Preferences> preferences) override;

    void fileFilter(wchar_t* description, unsigned size, wchar_t* groups) override;
    bool canImport(const wchar_t* path) override;

    std::shared_ptr<qrx::IDocument> createDocument(std::shared_ptr<void> handle,
                                                   const wchar_t* path) override;
    // Handed to the delegate; with none (always, here) the operation is not done: -1.
    int delegateOperation(int operation, void* data) override;

  private:
    std::shared_ptr<qrximp::IDelayImporter> delegate_;  // never set
};
