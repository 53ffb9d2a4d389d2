/*
 * Splits a path at construction into drive, folder, base name and extension; the four joined in
 * that order give the path again.
 */
#include <qrx/FilePath.h>

namespace qrx {

FilePath::FilePath(const wchar_t* path) : path_(path ? path : L"") {
    split();
}

FilePath::FilePath(std::wstring const& path) : path_(path) {
    split();
}

void FilePath::split() {
    size_t start = 0;
    if (path_.size() >= 2 && path_[1] == L':' &&
        ((path_[0] >= L'A' && path_[0] <= L'Z') || (path_[0] >= L'a' && path_[0] <= L'z'))) {
        drive_ = path_.substr(0, 2);
        start = 2;
    }
    size_t slash = path_.find_last_of(L"\\/");
    // Without a slash after the drive the folder is empty: C:b.txt gives C: and b.txt, while
    // C:/a/b.txt has the folder /a/.
    size_t nameStart = (slash == std::wstring::npos || slash < start) ? start : slash + 1;
    dir_ = path_.substr(start, nameStart - start);
    std::wstring name = path_.substr(nameStart);
    size_t dot = name.rfind(L'.');
    if (dot == std::wstring::npos) {
        fname_ = name;
    } else {
        fname_ = name.substr(0, dot);
        ext_ = name.substr(dot);
    }
}

}  // namespace qrx
