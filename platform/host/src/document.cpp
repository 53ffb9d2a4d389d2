/*
 * Keeps a document's schemas by number, the host's current document, and the default source of
 * hints. One main frame holds the current document under a mutex; setCurrentDocument replaces it,
 * and a hint built without a source answers with that frame. Such a hint's source therefore
 * follows later changes of the current document, while the hint's own document stays as given. The
 * base document hands out empty CAD handles, which the sim document overrides with its members.
 */
#include <qrx/IApplication.h>
#include <qrx/IDocument.h>
#include <qrx/IHint.h>
#include <qrxsg/Schema.h>
#include <qrxui/Hint.h>

#include <mutex>

#include <sim/sim.h>

#include "state.h"

namespace qrxsg {

Schema::~Schema() = default;
void Schema::resize(unsigned) {}

}  // namespace qrxsg

namespace qrx {

IDocument::IDocument() = default;
IDocument::~IDocument() = default;

std::shared_ptr<qrxsg::Schema> IDocument::getSchema(short const& number) const {
    auto it = schemas_.find(number);
    return it == schemas_.end() ? nullptr : it->second;
}

// A null schema removes the entry, so getSchema then answers null, as it does for a number that
// was not set.
void IDocument::setSchema(short const& number, std::shared_ptr<qrxsg::Schema> schema) {
    if (schema)
        schemas_[number] = std::move(schema);
    else
        schemas_.erase(number);
}

HPS::CADModel IDocument::GetCADModel() const {
    return HPS::CADModel();
}
HPS::Canvas IDocument::GetCanvas() const {
    return HPS::Canvas();
}

IHintSource::~IHintSource() = default;
IHint::~IHint() = default;
IView::~IView() = default;
void IView::OnUpdate(IHint*) {}

ICommandRegistry::~ICommandRegistry() = default;
IApplication::~IApplication() = default;

}  // namespace qrx

namespace {

// The host's main frame: the source of hints that name none.
class MainFrame : public qrx::IHintSource {
  public:
    // The shared pointer is copied under the lock, so the caller's document stays alive even when
    // another thread replaces the current one.
    std::shared_ptr<qrx::IDocument> getDocument() const override {
        std::lock_guard<std::mutex> lock(mutex_);
        return document_;
    }
    void setDocument(std::shared_ptr<qrx::IDocument> document) {
        std::lock_guard<std::mutex> lock(mutex_);
        document_ = std::move(document);
    }

  private:
    mutable std::mutex mutex_;
    std::shared_ptr<qrx::IDocument> document_;
};

MainFrame& mainFrame() {
    static MainFrame* frame = new MainFrame;  // documents may outlive static destruction
    return *frame;
}

// Releases the frame's reference on a reset; without this the never-deleted frame would keep the
// last document alive.
const qrxplat::ResetHook resetFrame([] { mainFrame().setDocument(nullptr); });

}  // namespace

namespace qrxui {

Hint::Hint(short code, std::shared_ptr<qrx::IDocument> document, qrx::IHintSource const* source)
    : code_(code), document_(std::move(document)), source_(source) {}

Hint::~Hint() = default;

qrx::IHintSource const* Hint::getSource() const {
    return source_ ? source_ : &mainFrame();
}

}  // namespace qrxui

namespace sim {

Document::Document() = default;
Document::~Document() = default;

HPS::CADModel Document::GetCADModel() const {
    return model_;
}
HPS::Canvas Document::GetCanvas() const {
    return canvas_;
}

std::shared_ptr<Document> makeDocument() {
    return std::make_shared<Document>();
}

void setCurrentDocument(std::shared_ptr<qrx::IDocument> document) {
    mainFrame().setDocument(std::move(document));
}

}  // namespace sim
