/*
 * Records highlight requests in order and answers each with a result chosen beforehand for its
 * kind; nothing is drawn here. The three qrxviz functions put their arguments into one shared
 * record, and the sim functions read that record, clear it or set the answers. One mutex guards
 * both the list and the answers.
 */
#include <qrxviz/FeatureHighlightUtils.h>

#include <array>
#include <mutex>

#include <sim/highlight.h>

#include "state.h"

namespace {

using sim::HighlightCallKind;

// The highlight calls, recorded in order, and the answer of each kind.
struct Highlights {
    std::mutex mutex;
    std::vector<sim::HighlightCall> calls;
    // Indexed by the numeric value of the call kind, so the kinds must stay within 0 to 2.
    std::array<bool, 3> answers{{true, true, true}};

    bool record(sim::HighlightCall call) {
        std::lock_guard<std::mutex> lock(mutex);
        bool answer = answers[static_cast<size_t>(call.kind)];
        calls.push_back(std::move(call));
        return answer;
    }
};

Highlights& highlights() {
    static Highlights h;
    return h;
}

// Puts back the answers as well as emptying the list; clearHighlightCalls empties the list alone.
const qrxplat::ResetHook resetHighlights([] {
    std::lock_guard<std::mutex> lock(highlights().mutex);
    highlights().calls.clear();
    highlights().answers = {{true, true, true}};
});

}  // namespace

namespace qrxviz {

bool FeatureHighlightUtils::removeComponentSelection(std::shared_ptr<qrx::IDocument> document,
                                                     qrx::GUID const& pluginId) {
    // Just the raw pointer goes into the record, so a recorded call does not keep its document
    // alive.
    return highlights().record({HighlightCallKind::RemoveComponentSelection,
                                document.get(),
                                pluginId.toString(),
                                {},
                                false});
}

bool FeatureHighlightUtils::unhighlightFeatureSelection(std::shared_ptr<qrx::IDocument> document,
                                                        std::vector<int>& ids, bool update) {
    return highlights().record({HighlightCallKind::Unhighlight, document.get(), {}, ids, update});
}

bool FeatureHighlightUtils::highlightFeatureSelection(std::shared_ptr<qrx::IDocument> document,
                                                      std::vector<int>& ids, bool update) {
    return highlights().record({HighlightCallKind::Highlight, document.get(), {}, ids, update});
}

}  // namespace qrxviz

namespace sim {

// The caller gets a copy made under the lock, which later requests do not change.
std::vector<HighlightCall> highlightCalls() {
    std::lock_guard<std::mutex> lock(highlights().mutex);
    return highlights().calls;
}

void clearHighlightCalls() {
    std::lock_guard<std::mutex> lock(highlights().mutex);
    highlights().calls.clear();
}

void setHighlightAnswer(HighlightCallKind kind, bool answer) {
    std::lock_guard<std::mutex> lock(highlights().mutex);
    highlights().answers[static_cast<size_t>(kind)] = answer;
}

}  // namespace sim
