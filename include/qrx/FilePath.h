#pragma once

#include <string>

#include <qrx/Api.h>

namespace qrx {

// The host's path splitter. The four pieces joined with nothing between give the path back.
// Both '\\' and '/' separate folders; a drive is a letter followed by ':'. A null path is
// taken as the empty path.
class QRX_HOST_API FilePath {
  public:
    explicit FilePath(const wchar_t* path);
    explicit FilePath(std::wstring const& path);

    std::wstring const& getDrive() const { return drive_; }
    std::wstring const& getDir() const { return dir_; }
    std::wstring const& getFName() const { return fname_; }
    // The extension with its leading point; empty when the name has none.
    std::wstring const& getExt() const { return ext_; }
    std::wstring const& getPath() const { return path_; }

  private:
    void split();

    std::wstring path_;
    std::wstring drive_;
    std::wstring dir_;
    std::wstring fname_;
    std::wstring ext_;
};

}  // namespace qrx
