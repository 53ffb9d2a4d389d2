#include "populate_failure.h"

#include <exception>
#include <mutex>
#include <utility>

#include <sim/import.h>

#include "state.h"

namespace {

struct PopulateFailure {
    std::mutex mutex;
    std::exception_ptr next;
};

PopulateFailure& failure() {
    static PopulateFailure f;
    return f;
}

const qrxplat::ResetHook resetPopulateFailure([] {
    PopulateFailure& f = failure();
    std::lock_guard<std::mutex> lock(f.mutex);
    f.next = nullptr;
});

}  // namespace

namespace qrxplat {

void throwScriptedPopulateFailure() {
    std::exception_ptr error;
    {
        PopulateFailure& f = failure();
        std::lock_guard<std::mutex> lock(f.mutex);
        std::swap(error, f.next);
    }
    if (error)
        std::rethrow_exception(error);
}

}  // namespace qrxplat

namespace sim {

void throwOnNextPopulate(std::exception_ptr error) {
    PopulateFailure& f = failure();
    std::lock_guard<std::mutex> lock(f.mutex);
    f.next = std::move(error);
}

}  // namespace sim
