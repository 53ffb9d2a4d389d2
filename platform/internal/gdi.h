#pragma once

// Bitmaps and image lists of the Windows stand-in: no pixels, only what each was made from, so
// that image lists and the controls holding them can be read back. Once per process.

#include <string>
#include <vector>

#include <commctrl.h>
#include <windows.h>

namespace qrxplat {

struct BitmapInfo {
    int width = 0;
    int height = 0;
    std::wstring module;  // the library and resource the image came from
    unsigned resourceId = 0;
};

// A bitmap made from a library's image resource.
HBITMAP createBitmap(BitmapInfo const& info);
bool deleteBitmap(HBITMAP bitmap);

struct ImageInfo {
    BitmapInfo source;  // the bitmap the image was cut from
    COLORREF mask = 0;
};

struct ImageListInfo {
    int cx = 0;
    int cy = 0;
    UINT flags = 0;
    int initial = 0;
    int grow = 0;
    std::vector<ImageInfo> images;
};

bool imageListInfo(HIMAGELIST list, ImageListInfo* info);
// A list of its own with the same size, flags and images (as ImageList_Duplicate).
HIMAGELIST duplicateImageList(HIMAGELIST list);

// Bitmaps and image lists not yet deleted or destroyed.
int liveBitmaps();
int liveImageLists();

}  // namespace qrxplat
