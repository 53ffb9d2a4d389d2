#pragma once

// Sets the process's C locale for one scope and puts the previous one back.

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace testsupport {

class ScopedLocale {
  public:
    explicit ScopedLocale(const char* name) {
        const char* current = std::setlocale(LC_ALL, nullptr);
        previous_ = current ? current : "C";
        set_ = std::setlocale(LC_ALL, name) != nullptr;
        EXPECT_TRUE(set_) << "locale " << name << " is not available";
    }
    ~ScopedLocale() { std::setlocale(LC_ALL, previous_.c_str()); }
    ScopedLocale(ScopedLocale const&) = delete;
    ScopedLocale& operator=(ScopedLocale const&) = delete;

    bool set() const { return set_; }

  private:
    std::string previous_;
    bool set_ = false;
};

}  // namespace testsupport
