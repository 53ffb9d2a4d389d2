#pragma once

#include <string>
#include <vector>

#include <qrx/Api.h>

namespace qrxsgutils {

class QRX_HOST_API StringUtils {
  public:
    // UTF-8 to wide and back; a null text gives an empty one.
    static std::wstring convert(const char* text);
    static std::wstring convert(std::string const& text);
    static std::string convert(std::wstring const& text);
    // The pieces between any of the delimiter characters; empty pieces are dropped.
    static std::vector<std::wstring> tokenize(std::wstring const& text,
                                              std::wstring const& delimiters);
};

}  // namespace qrxsgutils
