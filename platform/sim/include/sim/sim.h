#pragma once

// The control surface of the stand-ins: tests and the demo host build documents, script the
// answers of dialogs and failures, and read what the system showed or recorded.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <hps.h>
#include <qrx/IDocument.h>
#include <win32_names.h>

#define SIM_API __attribute__((visibility("default")))

namespace sim {

// Puts every stand-in back to its start state (recordings cleared, scripts dropped,
// UI language English).
SIM_API void reset();

// ---- host
SIM_API void setUiLanguage(LANGID language);
SIM_API LANGID uiLanguage();
// The display scale in percent (100, 125, 150, 200) that picks resource images.
SIM_API void setDisplayScale(int percent);
SIM_API void setFeatureAutomation(bool enabled);

// A host document whose model and view a test sets.
class SIM_API Document : public qrx::IDocument {
  public:
    Document();
    ~Document() override;

    HPS::CADModel GetCADModel() const override;
    HPS::Canvas GetCanvas() const override;
    void setCADModel(HPS::CADModel model) { model_ = std::move(model); }
    void setCanvas(HPS::Canvas canvas) { canvas_ = canvas; }

  private:
    HPS::CADModel model_;
    HPS::Canvas canvas_;
};

SIM_API std::shared_ptr<Document> makeDocument();
// The document of the host's main frame, which is the source of hints made without one.
SIM_API void setCurrentDocument(std::shared_ptr<qrx::IDocument> document);

// ---- Windows
struct MessageBoxRecord {
    HWND owner;
    std::wstring text;
    std::wstring caption;
    UINT style;
    bool defaultCaption;  // no caption was given: Windows shows its own
};
SIM_API std::vector<MessageBoxRecord> messageBoxes();
// The answer of the next message boxes (default IDOK).
SIM_API void setMessageBoxAnswer(int answer);
SIM_API std::vector<std::string> debugOutput();

}  // namespace sim
