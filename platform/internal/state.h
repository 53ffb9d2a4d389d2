#pragma once

// Process-wide state of the stand-ins that more than one of them reads.

#include <functional>
#include <mutex>
#include <vector>

#include <windows.h>

namespace qrxplat {

LANGID uiLanguage();

// Registers a function that sim::reset() runs, to put one stand-in back to its start state.
struct ResetHook {
    explicit ResetHook(std::function<void()> hook);
};

// What a recording stand-in was given, and the answer it gives, both put back by sim::reset().
template <typename Record, typename Answer = int>
class Recorder {
  public:
    explicit Recorder(Answer initial)
        : initial_(initial), answer_(initial), reset_([this] { clear(); }) {}

    // Records one call and answers the scripted answer.
    Answer record(Record r) {
        std::lock_guard<std::mutex> lock(mutex_);
        records_.push_back(std::move(r));
        return answer_;
    }
    std::vector<Record> records() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return records_;
    }
    void setAnswer(Answer answer) {
        std::lock_guard<std::mutex> lock(mutex_);
        answer_ = answer;
    }
    void clear() {
        std::lock_guard<std::mutex> lock(mutex_);
        records_.clear();
        answer_ = initial_;
    }

  private:
    mutable std::mutex mutex_;
    std::vector<Record> records_;
    Answer const initial_;
    Answer answer_;
    ResetHook reset_;
};

}  // namespace qrxplat
