#pragma once

// Marks what drawdata exports; the library is built with hidden visibility.
#define QRXGL_API __attribute__((visibility("default")))
