/*
 * Keeps bitmaps and image lists as plain records in two maps, looked up by made-up handles, with
 * no pixels drawn. One counter numbers both kinds, so a bitmap's handle never matches an image
 * list's. Every access takes the one mutex, and an unknown or deleted handle is answered as a
 * failure.
 */
#include "gdi.h"

#include <map>
#include <memory>
#include <mutex>

#include "state.h"

namespace qrxplat {

namespace {

struct Objects {
    std::mutex mutex;
    std::map<uintptr_t, BitmapInfo> bitmaps;
    std::map<uintptr_t, ImageListInfo> lists;
    uintptr_t next = 0x20000;  // never reused, so a stale handle stays invalid
};

Objects& objects() {
    static Objects o;
    return o;
}

template <typename Handle>
uintptr_t key(Handle h) {
    return reinterpret_cast<uintptr_t>(h);
}

// The counter is left running, so handles from before a reset do not come back to life.
const ResetHook resetObjects([] {
    Objects& o = objects();
    std::lock_guard<std::mutex> lock(o.mutex);
    o.bitmaps.clear();
    o.lists.clear();
});

}  // namespace

HBITMAP createBitmap(BitmapInfo const& info) {
    Objects& o = objects();
    std::lock_guard<std::mutex> lock(o.mutex);
    // The counter moves before it is used, so the first handle is 0x20010.
    uintptr_t h = o.next += 0x10;
    o.bitmaps[h] = info;
    return reinterpret_cast<HBITMAP>(h);
}

bool deleteBitmap(HBITMAP bitmap) {
    Objects& o = objects();
    std::lock_guard<std::mutex> lock(o.mutex);
    return o.bitmaps.erase(key(bitmap)) > 0;
}

bool imageListInfo(HIMAGELIST list, ImageListInfo* info) {
    Objects& o = objects();
    std::lock_guard<std::mutex> lock(o.mutex);
    auto it = o.lists.find(key(list));
    if (it == o.lists.end())
        return false;
    // A null `info` turns the call into a plain test of whether the list exists.
    if (info)
        *info = it->second;
    return true;
}

HIMAGELIST duplicateImageList(HIMAGELIST list) {
    Objects& o = objects();
    std::lock_guard<std::mutex> lock(o.mutex);
    auto it = o.lists.find(key(list));
    if (it == o.lists.end())
        return nullptr;
    // The new list has its own record and handle, so each of the two needs its own
    // ImageList_Destroy.
    ImageListInfo copy = it->second;
    uintptr_t h = o.next += 0x10;
    o.lists[h] = std::move(copy);
    return reinterpret_cast<HIMAGELIST>(h);
}

int liveBitmaps() {
    Objects& o = objects();
    std::lock_guard<std::mutex> lock(o.mutex);
    return static_cast<int>(o.bitmaps.size());
}

int liveImageLists() {
    Objects& o = objects();
    std::lock_guard<std::mutex> lock(o.mutex);
    return static_cast<int>(o.lists.size());
}

}  // namespace qrxplat

using namespace qrxplat;

HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int cInitial, int cGrow) {
    // Refusing a zero width here also keeps the division in ImageList_AddMasked valid.
    if (cx <= 0 || cy <= 0)
        return nullptr;
    Objects& o = objects();
    std::lock_guard<std::mutex> lock(o.mutex);
    uintptr_t h = o.next += 0x10;
    ImageListInfo& list = o.lists[h];
    list.cx = cx;
    list.cy = cy;
    list.flags = flags;
    list.initial = cInitial;
    list.grow = cGrow;
    return reinterpret_cast<HIMAGELIST>(h);
}

int ImageList_AddMasked(HIMAGELIST himl, HBITMAP hbmImage, COLORREF crMask) {
    Objects& o = objects();
    std::lock_guard<std::mutex> lock(o.mutex);
    auto list = o.lists.find(key(himl));
    auto bitmap = o.bitmaps.find(key(hbmImage));
    if (list == o.lists.end() || bitmap == o.bitmaps.end())
        return -1;
    // The bitmap is a strip of images side by side: 70 pixels wide with cx 16 gives 4 images, and
    // the last 6 pixels are ignored. A bitmap narrower than one image fails.
    int count = bitmap->second.width / list->second.cx;
    if (count <= 0)
        return -1;
    int first = static_cast<int>(list->second.images.size());
    // Each entry copies the bitmap's record, so the bitmap may be deleted afterwards. The answer
    // is the index of the first image added.
    for (int i = 0; i < count; ++i)
        list->second.images.push_back({bitmap->second, crMask});
    return first;
}

BOOL ImageList_Destroy(HIMAGELIST himl) {
    Objects& o = objects();
    std::lock_guard<std::mutex> lock(o.mutex);
    return o.lists.erase(key(himl)) > 0 ? TRUE : FALSE;
}
