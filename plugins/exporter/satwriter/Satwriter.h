#pragma once

#include <memory>

#include <qrx/IDocument.h>
#include <qrx/Preferences.h>
#include <qrxexp/IExporter.h>

// The ACIS exporter, handed to the host by createPlugin: ".sab" writes binary, anything else
// text with ".sat". Documents that show compare results are refused.
class Satwriter : public qrxexp::IExporter {
  public:
    Satwriter();
    ~Satwriter() override;

    const wchar_t* name() override;
    int type() override;
    std::shared_ptr<qrx::Preferences> loadPreferences(
        std::shared_ptr<IPreferenceStore> store) override;
    void savePreferences(std::shared_ptr<IPreferenceStore> store,
                         std::shared_ptr<qrx::Preferences> preferences) override;

    void fileFilter(wchar_t* buffer, unsigned size) override;
    bool canExport(const wchar_t* path) override;
    int exportFile(const wchar_t* path, std::shared_ptr<qrx::IDocument> const& document,
                   std::shared_ptr<void> handle) override;
};
