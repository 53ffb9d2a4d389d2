/*
 * Gathers a task dialog's settings through the setters, and DoModal copies them into one record
 * for a shared recorder, whose result it returns; this code opens no window itself. The functions
 * in sim work on the same recorder: one reads the records back, the other sets the answer.
 */
#include <XTPTaskDialog.h>

#include <sim/ui.h>

#include "state.h"

namespace {

// The function-local static is built on first use, with IDCANCEL, so it is ready whether a dialog
// or one of the sim functions comes first.
qrxplat::Recorder<sim::TaskDialogRecord>& shown() {
    static qrxplat::Recorder<sim::TaskDialogRecord> recorder(IDCANCEL);
    return recorder;
}

}  // namespace

CXTPTaskDialog::CXTPTaskDialog(CWnd* parent) : parent_(parent) {}
CXTPTaskDialog::~CXTPTaskDialog() = default;

void CXTPTaskDialog::AddButton(LPCWSTR text, int id) {
    // A null text becomes an empty one, because a std::wstring must not be built from a null
    // pointer.
    buttons_.push_back({text ? text : L"", id});
}

void CXTPTaskDialog::SetContent(LPCWSTR text) {
    content_ = text ? text : L"";
}

void CXTPTaskDialog::SetMainIcon(LPCWSTR icon) {
    mainIcon_ = icon;
}

void CXTPTaskDialog::SetWidth(int width, BOOL dialogUnits) {
    width_ = width;
    widthInDialogUnits_ = dialogUnits;
}

void CXTPTaskDialog::EnableCancellation(BOOL enable) {
    cancellation_ = enable;
}

INT_PTR CXTPTaskDialog::DoModal(BOOL) {
    // The initializers follow the member order of the record. Its button list starts empty and is
    // filled below.
    sim::TaskDialogRecord record{parent_ ? parent_->GetSafeHwnd() : nullptr,
                                 {},
                                 content_,
                                 mainIcon_,
                                 width_,
                                 widthInDialogUnits_,
                                 cancellation_};
    for (Button const& b : buttons_)
        record.buttons.push_back({b.text, b.id});
    return shown().record(std::move(record));
}

namespace sim {

std::vector<TaskDialogRecord> taskDialogs() {
    return shown().records();
}

void setTaskDialogAnswer(int result) {
    shown().setAnswer(result);
}

}  // namespace sim
