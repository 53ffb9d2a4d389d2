#pragma once

// Stand-in of the common controls' declarations that the add-on modules use.

#include <windows.h>

// Notifications that every common control sends in WM_NOTIFY.
#define NM_FIRST (0U - 0U)
#define NM_CLICK (NM_FIRST - 2)

// Image lists: images of one size, kept in the order they were added.
struct _IMAGELIST;
typedef struct _IMAGELIST* HIMAGELIST;

#define ILC_MASK 0x00000001
#define ILC_COLOR32 0x00000020

// A list of cx x cy images; null for a size that is not positive.
WIN32_API HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int cInitial, int cGrow);
// Adds the bitmap's images (its width divided by the list's image width), with `crMask` as
// the transparent colour; the index of the first, or -1 when none fits.
WIN32_API int ImageList_AddMasked(HIMAGELIST himl, HBITMAP hbmImage, COLORREF crMask);
WIN32_API BOOL ImageList_Destroy(HIMAGELIST himl);
