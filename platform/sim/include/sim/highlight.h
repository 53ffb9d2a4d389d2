#pragma once

// The 3D kit's highlight events and the host's feature highlighting: components to put in an
// event's path, events delivered as the kit delivers them, and the highlight calls the host
// was asked to make.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <hps.h>
#include <qrx/IDocument.h>
#include <sim/sim.h>

namespace sim {

// ---- 3D kit
// A component of that type; one that is not drawn gives its paths no key path.
SIM_API HPS::Component component(std::wstring name, int type, bool drawn = true);

// An event of any type identifier, for handlers that must tell types apart.
class SIM_API OtherEvent : public HPS::Event {
  public:
    explicit OtherEvent(intptr_t classId);
    ~OtherEvent() override;
    intptr_t GetClassID() const override;

  private:
    intptr_t classId_;
};

// Delivers the event at once, on the calling thread, to each handler subscribed to its type,
// in the order of subscription; answers their results in that order.
SIM_API std::vector<HPS::EventHandler::HandleResult> injectEvent(HPS::Event const& event);
// Whether the handler is subscribed to that type.
SIM_API bool isSubscribed(HPS::EventHandler const& handler, intptr_t type);
// The number of handlers subscribed to that type.
SIM_API size_t subscriberCount(intptr_t type);

// ---- host viewtools
enum class HighlightCallKind { RemoveComponentSelection, Unhighlight, Highlight };

struct HighlightCall {
    HighlightCallKind kind;
    qrx::IDocument const* document;  // only to compare; the call does not keep the document
    std::wstring pluginId;           // registry text of the GUID; empty but for the removal
    std::vector<int> ids;            // as the list stood at the call; empty for the removal
    bool flag;                       // the last argument; false for the removal
};

// Every call of qrxviz::FeatureHighlightUtils, in order.
SIM_API std::vector<HighlightCall> highlightCalls();
// Forgets the calls so far (a long run that makes many).
SIM_API void clearHighlightCalls();
// What calls of that kind answer from now on (default true).
SIM_API void setHighlightAnswer(HighlightCallKind kind, bool answer);

}  // namespace sim
