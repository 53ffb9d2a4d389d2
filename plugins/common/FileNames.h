#pragma once

#include <string>

#include <qrx/FilePath.h>

// The path of `file` under another extension (given with its point): drive, folder and name
// kept as they are.
inline std::wstring withExtension(qrx::FilePath const& file, std::wstring const& extension) {
    return file.getDrive() + file.getDir() + file.getFName() + extension;
}
