#include <XTPTaskDialog.h>

#include <mutex>

#include <sim/ui.h>

#include "state.h"

namespace {

struct TaskDialogState {
    std::mutex mutex;
    std::vector<sim::TaskDialogRecord> shown;
    int answer = IDCANCEL;
};

TaskDialogState& state() {
    static TaskDialogState s;
    return s;
}

const qrxplat::ResetHook resetTaskDialogs([] {
    TaskDialogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.shown.clear();
    s.answer = IDCANCEL;
});

bool isResourceId(LPCWSTR name) {
    return (reinterpret_cast<uintptr_t>(name) >> 16) == 0;
}

}  // namespace

CXTPTaskDialog::CXTPTaskDialog(CWnd* parent) : parent_(parent) {}
CXTPTaskDialog::~CXTPTaskDialog() = default;

void CXTPTaskDialog::AddButton(LPCWSTR text, int id) {
    buttons_.push_back({text ? text : L"", id});
}

void CXTPTaskDialog::SetContent(LPCWSTR text) {
    content_ = text ? text : L"";
}

void CXTPTaskDialog::SetMainIcon(LPCWSTR icon) {
    if (isResourceId(icon)) {
        mainIcon_ = icon;
        mainIconName_.clear();
    } else {
        mainIcon_ = nullptr;
        mainIconName_ = icon;
    }
}

void CXTPTaskDialog::SetWidth(int width, BOOL dialogUnits) {
    width_ = width;
    widthInDialogUnits_ = dialogUnits;
}

void CXTPTaskDialog::EnableCancellation(BOOL enable) {
    cancellation_ = enable;
}

INT_PTR CXTPTaskDialog::DoModal(BOOL) {
    sim::TaskDialogRecord record{parent_ ? parent_->GetSafeHwnd() : nullptr,
                                 {},
                                 content_,
                                 mainIcon_,
                                 mainIconName_,
                                 width_,
                                 widthInDialogUnits_,
                                 cancellation_};
    for (Button const& b : buttons_)
        record.buttons.push_back({b.text, b.id});
    TaskDialogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.shown.push_back(std::move(record));
    return s.answer;
}

namespace sim {

std::vector<TaskDialogRecord> taskDialogs() {
    TaskDialogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.shown;
}

void setTaskDialogAnswer(int result) {
    TaskDialogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.answer = result;
}

}  // namespace sim
