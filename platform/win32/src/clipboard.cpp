/*
 * Keeps one clipboard for the whole process: a wide string and two flags. The text can be changed
 * only between openClipboard and closeClipboard, and these functions answer false when called out
 * of that order. The sim functions read the same state whether it is open or not.
 */
#include <windows.h>

#include <string>

#include <sim/windows.h>

#include "state.h"
#include "win32_internal.h"

namespace qrxplat {

namespace {

struct Clipboard {
    bool open = false;
    // Tells an empty text that was set from no text at all, since clipboardText answers an empty
    // string for both.
    bool hasText = false;
    std::wstring text;
};

Clipboard& clipboard() {
    static Clipboard c;
    return c;
}

const ResetHook resetClipboard([] { clipboard() = Clipboard(); });

}  // namespace

// Which window opened it does not matter here: nothing reads the clipboard's owner.
bool openClipboard(HWND) {
    Clipboard& c = clipboard();
    if (c.open)
        return false;
    c.open = true;
    return true;
}

bool emptyClipboard() {
    Clipboard& c = clipboard();
    if (!c.open)
        return false;
    c.hasText = false;
    c.text.clear();
    return true;
}

bool setClipboardText(std::wstring const& text) {
    Clipboard& c = clipboard();
    if (!c.open)
        return false;
    c.hasText = true;
    // Replaces any earlier text, so emptyClipboard need not come first.
    c.text = text;
    return true;
}

bool closeClipboard() {
    Clipboard& c = clipboard();
    if (!c.open)
        return false;
    // The text stays for the next opener; only the open flag changes.
    c.open = false;
    return true;
}

}  // namespace qrxplat

namespace sim {

std::wstring clipboardText() {
    qrxplat::Clipboard& c = qrxplat::clipboard();
    return c.hasText ? c.text : std::wstring();
}

bool clipboardHasText() {
    return qrxplat::clipboard().hasText;
}

bool clipboardOpen() {
    return qrxplat::clipboard().open;
}

}  // namespace sim
