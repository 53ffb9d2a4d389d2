#pragma once

#include <memory>

#include <qrx/IDocument.h>
#include <qrx/Preferences.h>
#include <qrxexp/IExporter.h>

// The exporter of Wavefront OBJ, U3D, FBX, glTF/GLB and VRML, handed to the host by
// createPlugin. It picks the writer by the extension of the chosen path.
class Polyexport : public qrxexp::IExporter {
  public:
    Polyexport();
    ~Polyexport() override;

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
    // Each answers 0, or -1 when the kit threw HPS::IOException.
    int writeObj(const wchar_t* path, std::shared_ptr<qrx::IDocument> const& document);
    int writeU3d(const wchar_t* path, std::shared_ptr<qrx::IDocument> const& document);
    int writeFbx(const wchar_t* path, std::shared_ptr<qrx::IDocument> const& document);
    int writeGltf(const wchar_t* path, std::shared_ptr<qrx::IDocument> const& document);
    int writeVrml(const wchar_t* path, std::shared_ptr<qrx::IDocument> const& document);
};
