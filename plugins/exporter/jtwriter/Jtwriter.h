#pragma once

#include <memory>

#include <qrx/IDocument.h>
#include <qrx/Preferences.h>
#include <qrxexp/IExporter.h>

// The JT exporter, handed to the host by createPlugin. The chosen path's extension picks the
// version (".jt95" JT 9.5, anything else JT 10.0); the file always gets ".jt".
class Jtwriter : public qrxexp::IExporter {
  public:
    Jtwriter();
    ~Jtwriter() override;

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

  private:
    std::shared_ptr<qrx::Preferences> preferences_;  // always empty; shared with the host
};
