#include <qrxsgutils/StringUtils.h>

#include <cstring>

#include "utf.h"

namespace qrxsgutils {

std::wstring StringUtils::convert(const char* text) {
    return text ? qrxplat::fromUtf8(text, std::strlen(text)) : std::wstring();
}

std::wstring StringUtils::convert(std::string const& text) {
    return qrxplat::fromUtf8(text);
}

std::string StringUtils::convert(std::wstring const& text) {
    return qrxplat::toUtf8(text);
}

std::vector<std::wstring> StringUtils::tokenize(std::wstring const& text,
                                                std::wstring const& delimiters) {
    std::vector<std::wstring> pieces;
    size_t start = text.find_first_not_of(delimiters);
    while (start != std::wstring::npos) {
        size_t end = text.find_first_of(delimiters, start);
        pieces.push_back(text.substr(start, end == std::wstring::npos ? end : end - start));
        start = end == std::wstring::npos ? end : text.find_first_not_of(delimiters, end);
    }
    return pieces;
}

}  // namespace qrxsgutils
